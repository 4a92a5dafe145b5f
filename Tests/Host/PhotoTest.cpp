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
constexpr Color kSand{245, 190, 133};

/// How the JPEG decoder meets a picture.
struct Coding {
    bool isProgressive;
    bool isFullColour;  ///< or 4:2:0
    int bits;
};
constexpr Coding kPhone{false, false, 8};
constexpr Coding kScans{true, false, 8};
constexpr Coding kFullScans{true, true, 8};
constexpr Coding kDeep{false, true, 12};
constexpr Coding kDeepScans{true, true, 12};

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

    /// A JPEG all of sand, which is small however many pixels it has: after the first, every block is empty.
    std::string sandJpeg(const std::string& name, PixelSize size, Coding coding) {
        runTool(
            R"py(/usr/bin/python3 -c "
import struct
width, height, progressive, full, bits = {}, {}, {}, {}, {}
def segment(marker, body): return struct.pack('>BBH', 0xFF, marker, len(body) + 2) + body
luma = 1 if full else 2
blocks = [luma * luma, 1, 1]
mcus = -(-width // (8 * luma)) * -(-height // (8 * luma))
dcs = [8 * ((level << bits - 8) - (1 << bits - 1)) for level in (200, 90, 160)]
sizes = sorted({{abs(dc).bit_length() for dc in dcs}})
codes = {{size: '1' * (i + 1) + '0' for i, size in enumerate(sizes)}}
def dc(value):
    size = abs(value).bit_length()
    return codes[size] + format(value if value > 0 else value + (1 << size) - 1, '0%db' % size)
def scan(head, zeros):
    fill = -len(head) % 8
    head += '0' * fill
    rest = (zeros - fill) % 8
    data = int(head, 2).to_bytes(len(head) // 8, 'big') + bytes((zeros - fill) // 8)
    return (data + (bytes([(1 << 8 - rest) - 1]) if rest else b'')).replace(b'\xff', b'\xff\x00')
sof = 0xC2 if progressive else 0xC1 if bits > 8 else 0xC0
out = b'\xff\xd8' + segment(0xDB, bytes(1) + bytes([1] * 64))
out += segment(sof, struct.pack('>BHHB', bits, height, width, 3) + bytes([1, luma * 17, 0, 2, 17, 0, 3, 17, 0]))
out += segment(0xC4, bytes([0, 1] + [1 if i < len(sizes) else 0 for i in range(15)] + [0] + sizes))
out += segment(0xC4, bytes([16, 1] + [0] * 15 + [0]))
everyone = bytes([3, 1, 0, 2, 0, 3, 0])
if progressive:
    out += segment(0xDA, everyone + bytes([0, 0, 0])) + scan(''.join(dc(dcs[i]) + '0' * (blocks[i] - 1) for i in range(3)), (mcus - 1) * sum(blocks))
    for component, count in enumerate(blocks, 1):
        out += segment(0xDA, bytes([1, component, 0, 1, 63, 0])) + scan('0', mcus * count - 1)
else:
    out += segment(0xDA, everyone + bytes([0, 63, 0]))
    out += scan(''.join(dc(dcs[i]) + '0' + '00' * (blocks[i] - 1) for i in range(3)), (mcus - 1) * sum(blocks) * 2)
open('{}', 'wb').write(out + b'\xff\xd9')")py",
            size.width, size.height, coding.isProgressive ? "True" : "False", coding.isFullColour ? "True" : "False",
            coding.bits, data / name);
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

TEST_F(PhotoImport, APngOfMoreThanAHundredMillionPixelsIsTooLargeFromItsHeader) {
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
    // Any other picture is handed to its decoder whole, and one of over 200 MB is not.
    const std::string vast = data.write("vast.bmp", readFile(photoFile("small.bmp", {2, 2})));
    std::filesystem::resize_file(vast, std::uintmax_t{201} << 20);
    EXPECT_EQ(pick(vast).size(), PixelSize());
    EXPECT_THAT(printed(), AllOf(SizeIs(5), Each(kTooLarge)));
}

TEST_F(PhotoImport, AJpegIsDecodedAtTheSizeOfItsPhotoAndRefusedWhenEvenThatWouldTakeTooMuch) {
    struct Case {
        std::string file;
        PixelSize stored;
    };
    const std::array cases{
        // A phone's 200 million pixels, decoded at a quarter of their width and height.
        Case{sandJpeg("phone.jpg", {16'320, 12'240}, kPhone), {2048, 1536}},
        // In several scans, every coefficient of the whole picture is kept until the last, two bytes for each sample: a
        // phone's 200 million pixels fit in 4:2:0, but not in full colour.
        Case{sandJpeg("scans.jpg", {16'320, 12'240}, kScans), {2048, 1536}},
        Case{sandJpeg("some full scans.jpg", {7811, 7811}, kFullScans), {2048, 2048}},
        Case{sandJpeg("full scans.jpg", {16'320, 12'240}, kFullScans), {}},
        // Deeper samples are decoded whole, since the decoder gives them the wrong colours when it halves them.
        Case{sandJpeg("deep.jpg", {8160, 6120}, kDeep), {2048, 1536}},
        Case{sandJpeg("deep scans.jpg", {11'547, 8660}, kDeepScans), {}},
        // More than the decoder takes.
        Case{sandJpeg("vast.jpg", {18'000, 14'000}, kPhone), {}},
    };
    for (const auto& [file, stored] : cases) {
        SCOPED_TRACE(file);
        const Image photo = pick(file);
        EXPECT_EQ(photo.size(), stored);
        if (stored != PixelSize()) expectCorners(photo, {kSand, kSand, kSand, kSand});
    }
    EXPECT_THAT(printed(), AllOf(SizeIs(std::ranges::count(cases, PixelSize(), &Case::stored)), Each(kTooLarge)));
}

TEST_F(PhotoImport, AJpegIsJudgedByTheLargestFrameHeaderAnywhereInIt) {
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
    // Decoded at a quarter of its width and height, this fits; whole, it would not.
    const std::string scans = sandJpeg("scans.jpg", {11'547, 8660}, kFullScans);
    const std::string plain = sandJpeg("plain.jpg", {11'547, 8660}, kPhone);
    const std::string small = photoFile("small.jpg", {64, 64});
    struct Case {
        std::string file;
        PixelSize stored;
    };
    const std::array cases{
        Case{scans, {2048, 1536}},
        // The decoder passes over stray bytes, and takes every frame header that it meets: one of 16 x 16 grey before
        // the picture's, one of 9000 x 9000 in four components within a segment that it does not know, or one in
        // several scans of 8000 x 8000 in four components of 12 bits, which it keeps in two bytes each. Without the
        // picture's own header first, its size is not known, and it is judged as decoded whole.
        Case{edited("stray.jpg", scans, "whole[:second] + b'\\x00' + whole[second:]"), {}},
        Case{edited("decoy.jpg", scans, "whole[:2] + bytes.fromhex('ffc0000b080010001001011100') + whole[2:]"), {}},
        Case{edited("hidden.jpg", small,
                    "whole[:2] + bytes.fromhex('fff00018ffc20014082328232804011100021100031100041100') + whole[2:]"),
             {}},
        Case{edited("deep.jpg", small,
                    "whole[:2] + bytes.fromhex('ffc200140c1f401f4004011100021100031100041100') + whole[2:]"),
             {}},
        // Some writers put fill bytes before a marker.
        Case{edited("filled.jpg", plain, "whole[:second] + b'\\xff' * 3 + whole[second:]"), {2048, 1536}},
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
