#include <algorithm>
#include <filesystem>
#include <set>

#include "Host/HostTest.h"
#include "Support/EngineTest.h"
#include "Support/RunTool.h"

namespace testing_support {
namespace {

using namespace testing;
using vantor::ImagePicker;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

constexpr auto kTooLarge = "message Photo: This picture is too large to be opened.";

class PhotoImport : public HostTest {
protected:
    /// Red, green, blue and white quarters in reading order, in the format of the name's ending.
    std::string photoFile(const std::string& name, PixelSize size, int exifOrientation = 1) {
        runTool(
            R"py(/usr/bin/python3 -c "
from PIL import Image
image = Image.new('RGB', (2, 2))
image.putdata([(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)])
exif = Image.Exif()
exif[0x0112] = {}
image.resize(({}, {}), Image.NEAREST).save('{}', exif=exif, lossless=True)")py",
            exifOrientation, size.width, size.height, data / name);
        return data / name;
    }

    /// A PNG whose pixels are all zero, of which only so many rows are written.
    std::string blankPng(const std::string& name, PixelSize size, int bitDepth, int colorType, int rows) {
        runTool(
            R"py(/usr/bin/python3 -c "
import struct, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
channels = {{0: 1, 2: 3, 4: 2, 6: 4}}[{3}]
row = bytes(1 + ({0} * channels * {2} + 7) // 8)
packer = zlib.compressobj(1)
pixels = b''.join(packer.compress(row) for _ in range({4})) + packer.flush()
header = struct.pack('>IIBBBBB', {0}, {1}, {2}, {3}, 0, 0, 0)
open('{5}', 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', pixels) + chunk(b'IEND', b''))")py",
            size.width, size.height, bitDepth, colorType, rows, data / name);
        return data / name;
    }

    /// What the game is given for this file; no pixels if it is given nothing.
    Image pick(const std::string& path) {
        const auto before = heard.photos.size();
        play("photo " + path);
        ask(ImagePicker::showPickerAlbum);
        if (heard.photos.size() == before) return {};
        return Image::load(data / "head_image/" + heard.photos.back()).value_or(Image());
    }

    static void expectCorners(const Image& image, std::array<Color, 4> colors) {
        const auto [width, height] = image.size();
        ASSERT_GT(width, 0);
        EXPECT_THAT((std::array{image.at(0, 0), image.at(width - 1, 0), image.at(0, height - 1),
                                image.at(width - 1, height - 1)}),
                    ElementsAre(IsAbout(colors[0]), IsAbout(colors[1]), IsAbout(colors[2]), IsAbout(colors[3])));
    }
};

TEST_F(PhotoImport, TheCommonFormatsAreKnownByContentAndStoredUnderNewNames) {
    for (const std::string ending : {"jpg", "png", "webp", "gif", "bmp", "tiff"}) {
        SCOPED_TRACE(ending);
        std::filesystem::rename(photoFile("photo." + ending, {67, 64}), data / "my photo %d.txt");
        const Image stored = pick(data / "my photo %d.txt");
        EXPECT_EQ(stored.size(), (PixelSize{67, 64}));
        expectCorners(stored, {kRed, kGreen, kBlue, kWhite});
    }
    EXPECT_THAT(std::set(heard.photos.begin(), heard.photos.end()),
                AllOf(SizeIs(6), Each(MatchesRegex("[-a-z0-9]+\\.png"))));
}

TEST_F(PhotoImport, ItIsTurnedUpright) {
    const std::array<Color, 4> cornersByOrientation[] = {
        {kRed, kGreen, kBlue, kWhite}, {kGreen, kRed, kWhite, kBlue}, {kWhite, kBlue, kGreen, kRed},
        {kBlue, kWhite, kRed, kGreen}, {kRed, kBlue, kGreen, kWhite}, {kBlue, kRed, kWhite, kGreen},
        {kWhite, kGreen, kBlue, kRed}, {kGreen, kWhite, kRed, kBlue}, {kRed, kGreen, kBlue, kWhite},  // no such one
    };
    for (int orientation = 1; const auto& corners : cornersByOrientation) {
        SCOPED_TRACE(orientation);
        const Image stored = pick(photoFile("photo.jpg", {96, 64}, orientation));
        EXPECT_EQ(stored.size().width, orientation >= 5 && orientation <= 8 ? 64 : 96);
        expectCorners(stored, corners);
        ++orientation;
    }
}

TEST_F(PhotoImport, ALargeOneIsScaledDownAndASmallOneKept) {
    EXPECT_EQ(pick(photoFile("large.jpg", {4000, 1000}, 6)).size(), (PixelSize{512, 2048}));
    EXPECT_EQ(pick(photoFile("thin.png", {20'000, 2})).size(), (PixelSize{2048, 1}));
    EXPECT_EQ(pick(photoFile("tiny.png", {1, 1})).size(), (PixelSize{1, 1}));
}

TEST_F(PhotoImport, WhatIsNoPictureGivesAMessageAndNoAnswer) {
    const auto halfOf = [this](const std::string& name) {
        const std::string whole = readFile(photoFile(name, {640, 640}));
        return data.write(name, whole.substr(0, whole.size() / 2));
    };
    std::string vast = readFile(photoFile("vast.bmp", {2, 2}));
    vast.replace(18, 8, "\xFF\xFF\xFF\x0F\xFF\xFF\xFF\x0F");  // its width and height

    const std::array files{
        data / "missing.png", data.path(),       data.write("empty.jpg", ""),  data.write("a.png", "BMX riders"),
        halfOf("cut.jpg"),    halfOf("cut.png"), data.write("vast.bmp", vast), recordingOf({{0, 84}})};
    for (const std::string& file : files) EXPECT_EQ(pick(file).size(), PixelSize()) << file;

    EXPECT_THAT(printed(),
                AllOf(SizeIs(files.size()), Each("message Photo: This file cannot be opened as a picture.")));
    EXPECT_FALSE(std::filesystem::exists(data / "head_image"));
}

TEST_F(PhotoImport, APictureOfMoreThanAHundredMillionPixelsIsTooLargeFromItsHeader) {
    struct Case {
        PixelSize size;
        int rows;
        PixelSize stored;
    };
    for (const auto& [size, rows, stored] : {
             Case{{10'000, 10'000}, 10'000, {2048, 2048}},
             Case{{10'001, 10'000}, 10'000, {}},
             Case{{20'000, 20'000}, 20'000, {}},
             Case{{20'000, 20'000}, 1, {}},
             Case{{100'000'001, 1}, 1, {}},
         }) {
        SCOPED_TRACE(::testing::PrintToString(size));
        EXPECT_EQ(pick(blankPng("blank.png", size, 1, 0, rows)).size(), stored);
    }
    EXPECT_EQ(pick(photoFile("wide.jpg", {12'000, 9000})).size(), PixelSize());
    // Any other picture is handed to its decoder whole, and one of over 200 MB is not.
    const std::string vast = data.write("vast.bmp", readFile(photoFile("small.bmp", {2, 2})));
    std::filesystem::resize_file(vast, std::uintmax_t{201} << 20);
    EXPECT_EQ(pick(vast).size(), PixelSize());
    EXPECT_THAT(printed(), AllOf(SizeIs(6), Each(kTooLarge)));
}

TEST_F(PhotoImport, AJpegIsRefusedFromItsHeaderWhenDecodingItWouldTakeTooMuch) {
    const auto jpeg = [this](const std::string& name, bool isProgressive, int subsampling) {
        runTool(R"py(/usr/bin/python3 -c "
from PIL import Image
Image.new('RGB', (7800, 7800), (200, 40, 40)).save('{}', progressive={}, subsampling={})")py",
                data / name, isProgressive ? "True" : "False", subsampling);
        return data / name;
    };
    // A copy of a JPEG changed by a Python expression of `whole`, its bytes, and `second`, where its second segment
    // begins.
    const auto edited = [this](const std::string& name, const std::string& original, const std::string& change) {
        runTool(R"py(/usr/bin/python3 -c "
whole = open('{}', 'rb').read()
second = 4 + int.from_bytes(whole[4:6], 'big')
open('{}', 'wb').write({})")py",
                original, data / name, change);
        return data / name;
    };
    const std::string full = jpeg("full.jpg", true, 0);
    const std::string plain = jpeg("plain.jpg", false, 0);
    const std::string small = photoFile("small.jpg", {64, 64});
    struct Case {
        std::string file;
        PixelSize stored;
    };
    const std::array cases{
        // In several scans, every coefficient is kept until the last: three times what the samples take.
        Case{full, {}},
        Case{jpeg("halved.jpg", true, 2), {2048, 2048}},
        Case{plain, {2048, 2048}},
        // The decoder passes over stray bytes, and takes every frame header that it meets: one of 16 x 16 grey before
        // the picture's, one of 9000 x 9000 in full colour within a segment that it does not know, or one in several
        // scans of 6000 x 6000 in four components of 12 bits, which it keeps in two bytes each.
        Case{edited("stray.jpg", full, "whole[:second] + b'\\x00' + whole[second:]"), {}},
        Case{edited("decoy.jpg", full, "whole[:2] + bytes.fromhex('ffc0000b080010001001011100') + whole[2:]"), {}},
        Case{edited("hidden.jpg", small,
                    "whole[:2] + bytes.fromhex('fff00015ffc20011082328232803011100021100031100') + whole[2:]"),
             {}},
        Case{edited("deep.jpg", small,
                    "whole[:2] + bytes.fromhex('ffc200140c1770177004011100021100031100041100') + whole[2:]"),
             {}},
        // Some writers put fill bytes before a marker.
        Case{edited("filled.jpg", plain, "whole[:second] + b'\\xff' * 3 + whole[second:]"), {2048, 2048}},
    };
    for (const auto& [file, stored] : cases) EXPECT_EQ(pick(file).size(), stored) << file;
    EXPECT_THAT(printed(), AllOf(SizeIs(std::ranges::count(cases, PixelSize(), &Case::stored)), Each(kTooLarge)));
}

TEST_F(PhotoImport, OneThatCannotBeStoredIsNotReported) {
    data.write("head_image", "a file where the folder should be");
    pick(photoFile("photo.png", {8, 8}));
    EXPECT_THAT(heard.photos, IsEmpty());
    EXPECT_THAT(printed(), ElementsAre("message Photo: The photo could not be stored."));
}

TEST_F(PhotoImport, APreparedFileAnswersOneRequestOnly) {
    play("photo " + photoFile("photo.png", {8, 8}));
    ask(ImagePicker::showPickerTakePicture);
    ask(ImagePicker::showPickerAlbum);
    ask(ImagePicker::showPickerTakePicture);
    EXPECT_THAT(heard.photos, SizeIs(1));
    EXPECT_THAT(printed(), ElementsAre("message Photo: No camera was found."));
}

}  // namespace
}  // namespace testing_support
