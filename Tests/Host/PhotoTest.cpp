#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <latch>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <dlfcn.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <tiffio.h>

#include "Host/HostTest.h"
#include "Support/EngineTest.h"
#include "Support/RunTool.h"

namespace {

/// The file whose mappings into memory are counted: one that shrinks while it is mapped ends the program.
std::atomic<dev_t> watchedDevice{0};
std::atomic<ino_t> watchedFile{0};
std::atomic<int> mappingsOfTheWatchedFile{0};

}  // namespace

// Every mapping that the libraries make goes through here.
extern "C" void* mmap(void* address, std::size_t length, int protection, int flags, int descriptor, off_t offset) {
    using Mapping = void* (*)(void*, std::size_t, int, int, int, off_t);
    static const auto next = reinterpret_cast<Mapping>(dlsym(RTLD_NEXT, "mmap"));
    struct stat status {};
    if (descriptor >= 0 && watchedFile != 0 && fstat(descriptor, &status) == 0 && status.st_ino == watchedFile &&
        status.st_dev == watchedDevice) {
        ++mappingsOfTheWatchedFile;
    }
    return next(address, length, protection, flags, descriptor, offset);
}

namespace testing_support {
namespace {

using namespace testing;
using vantor::ImagePicker;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kSand{245, 190, 133};
constexpr Color kMidGrey{128, 128, 128};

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

    /// A black picture in one bit, which PIL writes small in the format of the name's ending.
    std::string blankPhoto(const std::string& name, PixelSize size) {
        runTool(
            R"py(/usr/bin/python3 -c "
from PIL import Image
image = Image.new('1', ({0}, {1}))
image = image.convert('L') if '{2}'.endswith('.webp') else image
image.save('{2}', lossless=True, method=0, compression='packbits')")py",
            size.width, size.height, data / name);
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

    /// Bands of the greys 8, 16, 235 and 245 from left to right, made by PIL into the format of the name's ending
    /// through a Python expression of `image`, and saved with these options.
    std::string tonesPhoto(const std::string& name, PixelSize size, const std::string& conversion,
                           const std::string& options) {
        runTool(
            R"py(/usr/bin/python3 -c "
from PIL import Image
width, height = {}, {}
image = Image.new('L', (width, height))
image.putdata([(8, 16, 235, 245)[x * 4 // width] for y in range(height) for x in range(width)])
({}).save('{}', {})")py",
            size.width, size.height, conversion, data / name, options);
        return data / name;
    }

    /// The same bands in a grey JPEG of 8 or 12 bits, in flat blocks or lossless, which PIL writes neither of.
    std::string greyJpeg(const std::string& name, PixelSize size, int bits, bool isLossless) {
        runTool(
            R"py(/usr/bin/python3 -c "
import struct
width, height, bits, lossless = {}, {}, {}, {}
def segment(marker, body): return struct.pack('>BBH', 0xFF, marker, len(body) + 2) + body
def code(value):
    size = abs(value).bit_length()
    return format(size, '05b') + (format(value if value > 0 else value + (1 << size) - 1, '0%db' % size) if size else '')
tones = [tone << bits - 8 for tone in (8, 16, 235, 245)]
if lossless:
    # Each sample differs from the one to its left; the first of a row, from the one above it.
    band = [tones[x * 4 // width] for x in range(width)]
    row = ''.join(code(b - a) for a, b in zip(band, band[1:]))
    stream = code(band[0] - (1 << bits - 1)) + row + (code(0) + row) * (height - 1)
    sof, scan = 0xC3, bytes([1, 1, 0, 1, 0, 0])
else:
    # Flat blocks, each with only its difference in level from the one before it, and an end of block.
    across, down = -(-width // 8), -(-height // 8)
    levels = [0] + [8 * (tones[c * 32 // width] - (1 << bits - 1)) for c in range(across)] * down
    stream = ''.join(code(b - a) + '0' for a, b in zip(levels, levels[1:]))
    sof, scan = 0xC1 if bits > 8 else 0xC0, bytes([1, 1, 0, 0, 63, 0])
stream += '1' * (-len(stream) % 8)
data = int(stream, 2).to_bytes(len(stream) // 8, 'big').replace(b'\xff', b'\xff\x00')
out = b'\xff\xd8' + segment(0xDB, bytes(1) + bytes([1] * 64))
out += segment(sof, struct.pack('>BHHB', bits, height, width, 1) + bytes([1, 17, 0]))
out += segment(0xC4, bytes([0] + [0] * 4 + [17] + [0] * 11) + bytes(range(17)))
out += segment(0xC4, bytes([16, 1] + [0] * 15 + [0]))
open('{}', 'wb').write(out + segment(0xDA, scan) + data + b'\xff\xd9')")py",
            size.width, size.height, bits, isLossless ? "True" : "False", data / name);
        return data / name;
    }

    /// Red, green, blue and white quarters in reading order, which libjpeg codes arithmetically, in one scan or in
    /// several. No tool at hand writes such a file.
    std::string arithmeticJpeg(const std::string& name, PixelSize size, bool isProgressive) {
        const std::string path = data / name;
        const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
        jpeg_compress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        jpeg_stdio_dest(&info, file.get());
        info.image_width = size.width;
        info.image_height = size.height;
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 100, TRUE);
        info.arith_code = TRUE;
        if (isProgressive) jpeg_simple_progression(&info);
        jpeg_start_compress(&info, TRUE);
        std::vector<JSAMPLE> row(static_cast<std::size_t>(size.width) * 3);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const Color quarter =
                    std::array{kRed, kGreen, kBlue, kWhite}[(y * 2 / size.height) * 2 + x * 2 / size.width];
                std::ranges::copy(std::array{quarter.red, quarter.green, quarter.blue}, &row[std::size_t{3} * x]);
            }
            JSAMPROW rows[] = {row.data()};
            jpeg_write_scanlines(&info, rows, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        return path;
    }

    /// How libtiff is to write a TIFF: RGB or RGBA of 8 or 16 bits, compressed so, at a level of Zstandard's, in strips
    /// of so many rows, all of them where none is said, or in tiles of a size.
    struct Layout {
        int samples = 3;
        int bits = 8;
        std::uint16_t compression = COMPRESSION_NONE;
        int level = 9;
        std::uint32_t stripRows = 0;
        PixelSize tile{};
    };

    /// A TIFF all of sand, as libtiff writes it.
    std::string writtenTiff(const std::string& name, PixelSize size, Layout layout) {
        std::string path = data / name;
        const std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFOpen(path.c_str(), "w"), &TIFFClose);
        TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, size.width);
        TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, size.height);
        TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, layout.samples);
        TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, layout.bits);
        TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tiff.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION, layout.compression);
        if (layout.samples == 4) {
            const std::uint16_t alpha = EXTRASAMPLE_UNASSALPHA;
            TIFFSetField(tiff.get(), TIFFTAG_EXTRASAMPLES, 1, &alpha);
        }
        if (layout.compression == COMPRESSION_WEBP) TIFFSetField(tiff.get(), TIFFTAG_WEBP_LOSSLESS, 1);
        if (layout.compression == COMPRESSION_ADOBE_DEFLATE) TIFFSetField(tiff.get(), TIFFTAG_ZIPQUALITY, 1);
        if (layout.compression == COMPRESSION_ZSTD) TIFFSetField(tiff.get(), TIFFTAG_ZSTD_LEVEL, layout.level);
        const bool isTiled = layout.tile != PixelSize();
        const int pieceWidth = isTiled ? layout.tile.width : size.width;
        int pieceRows = isTiled ? layout.tile.height : size.height;
        if (!isTiled && layout.stripRows > 0) pieceRows = std::min(static_cast<int>(layout.stripRows), size.height);
        if (isTiled) {
            TIFFSetField(tiff.get(), TIFFTAG_TILEWIDTH, pieceWidth);
            TIFFSetField(tiff.get(), TIFFTAG_TILELENGTH, pieceRows);
        } else {
            TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, pieceRows);
        }
        const std::array<std::uint16_t, 4> sand{kSand.red, kSand.green, kSand.blue, 255};
        std::vector<std::uint8_t> pixel;
        for (int sample = 0; sample < layout.samples; ++sample) {
            for (int byte = 0; byte < layout.bits / 8; ++byte) pixel.push_back(static_cast<std::uint8_t>(sand[sample]));
        }
        // The pixel, copied into as many again at each step.
        std::vector<std::uint8_t> bytes(pixel.size() * pieceWidth * pieceRows);
        std::ranges::copy(pixel, bytes.begin());
        for (std::size_t filled = pixel.size(); filled < bytes.size(); filled *= 2) {
            std::copy_n(bytes.begin(), std::min(filled, bytes.size() - filled), bytes.begin() + filled);
        }
        const auto pieces = isTiled ? TIFFNumberOfTiles(tiff.get()) : TIFFNumberOfStrips(tiff.get());
        for (std::uint32_t number = 0; number < pieces; ++number) {
            const int rows =
                isTiled ? pieceRows : std::min(pieceRows, size.height - static_cast<int>(number) * pieceRows);
            const auto length = static_cast<tmsize_t>(pixel.size() * pieceWidth * rows);
            const auto written = isTiled ? TIFFWriteEncodedTile(tiff.get(), number, bytes.data(), length)
                                         : TIFFWriteEncodedStrip(tiff.get(), number, bytes.data(), length);
            EXPECT_EQ(written, length) << name;
        }
        return path;
    }

    /// A TIFF of one column of grey, a strip a row, of which only so many places of strips are stored.
    std::string columnTiff(const std::string& name, int height, int placesStored) {
        runTool(
            R"py(/usr/bin/python3 -c "
import array, struct
height, stored = {}, {}
def entry(tag, kind, count, value): return struct.pack('<HHII', tag, kind, count, value)
out = bytearray(b'II*\0\0\0\0\0\x80\0')
offsets = len(out)
out += array.array('I', [8] * stored).tobytes()
counts = len(out)
out += array.array('I', [1] * stored).tobytes()
tags = [entry(256, 4, 1, 1), entry(257, 4, 1, height), entry(258, 3, 1, 8), entry(259, 3, 1, 1), entry(262, 3, 1, 1),
        entry(273, 4, stored, offsets), entry(277, 3, 1, 1), entry(278, 4, 1, 1), entry(279, 4, stored, counts)]
out[4:8] = struct.pack('<I', len(out))
open('{}', 'wb').write(out + struct.pack('<H', len(tags)) + b''.join(tags) + bytes(4))")py",
            height, placesStored, data / name);
        return data / name;
    }

    /// A TIFF of so many pages of 2 x 2 grey, the first a preview.
    std::string pagesTiff(const std::string& name, int pages) {
        runTool(
            R"py(/usr/bin/python3 -c "
import struct
def entry(tag, kind, count, value): return struct.pack('<HHII', tag, kind, count, value)
out = bytearray(b'II*\0\x08\0\0\0')
for page in range({}):
    at = len(out)
    pixels = at + 2 + 10 * 12 + 4
    tags = [entry(254, 4, 1, 1 if page == 0 else 0), entry(256, 4, 1, 2), entry(257, 4, 1, 2), entry(258, 3, 1, 8),
            entry(259, 3, 1, 1), entry(262, 3, 1, 1), entry(273, 4, 1, pixels), entry(277, 3, 1, 1),
            entry(278, 4, 1, 2), entry(279, 4, 1, 4)]
    out += struct.pack('<H', len(tags)) + b''.join(tags) + struct.pack('<I', pixels + 4) + bytes([128] * 4)
out[-8:-4] = bytes(4)
open('{}', 'wb').write(out)")py",
            pages, data / name);
        return data / name;
    }

    /// An animation on a canvas of this size, whose first frame, in red, green, blue and white quarters of `frame`
    /// size, lies at `at`, and whose second is all blue in the top-left corner. No tool at hand writes a frame smaller
    /// than the canvas where it likes.
    std::string animatedWebp(const std::string& name, PixelSize canvas, PixelSize frame, std::pair<int, int> at) {
        runTool(
            R"py(/usr/bin/python3 -c "
import io, struct
from PIL import Image
width, height, frameWidth, frameHeight, x, y = {}, {}, {}, {}, {}, {}
def chunk(kind, body): return kind + struct.pack('<I', len(body)) + body + bytes(len(body) % 2)
def side(value): return value.to_bytes(3, 'little')
def frame(x, y, image):
    out = io.BytesIO()
    image.save(out, 'WEBP', lossless=True)
    place = side(x // 2) + side(y // 2) + side(image.width - 1) + side(image.height - 1)
    return chunk(b'ANMF', place + side(100) + bytes(1) + out.getvalue()[12:])
quarters = Image.new('RGB', (2, 2))
quarters.putdata([(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)])
first = frame(x, y, quarters.resize((frameWidth, frameHeight), Image.NEAREST))
header = chunk(b'VP8X', bytes([0x12, 0, 0, 0]) + side(width - 1) + side(height - 1)) + chunk(b'ANIM', bytes(6))
body = b'WEBP' + header + first + frame(0, 0, Image.new('RGB', (2, 2), (0, 0, 255)))
open('{}', 'wb').write(b'RIFF' + struct.pack('<I', len(body)) + body)")py",
            canvas.width, canvas.height, frame.width, frame.height, at.first, at.second, data / name);
        return data / name;
    }

    /// A copy of a JPEG with blocks of APP1 after its start, blank and sparse, that make it so many bytes long.
    std::string paddedJpeg(const std::string& name, const std::string& original, std::int64_t bytes) {
        runTool(
            R"py(/usr/bin/python3 -c "
import struct
whole, rest = open('{}', 'rb').read(), {}
rest -= len(whole)
out = open('{}', 'wb')
out.write(whole[:2])
place = 2
while rest > 0:
    size = min(rest, 65537)
    size -= 4 if 0 < rest - size < 4 else 0
    out.seek(place)
    out.write(b'\xff\xe1' + struct.pack('>H', size - 2))
    place, rest = place + size, rest - size
out.seek(place)
out.write(whole[2:])")py",
            original, bytes, data / name);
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

TEST_F(PhotoImport, ItKeepsItsDarkestAndLightestTonesWhetherItIsScaledOrNot) {
    struct Case {
        std::string name;
        std::function<std::string(const std::string&, PixelSize)> made;
        std::array<int, 4> tones = {8, 16, 235, 245};
    };
    const auto byPil = [this](std::string conversion, std::string options) {
        return
            [=, this](const std::string& name, PixelSize size) { return tonesPhoto(name, size, conversion, options); };
    };
    const auto byHand = [this](int bits, bool isLossless) {
        return [=, this](const std::string& name, PixelSize size) { return greyJpeg(name, size, bits, isLossless); };
    };
    const std::array cases{
        Case{"grey.jpg", byPil("image", "quality=100")},
        Case{"grey scans.jpg", byPil("image", "quality=100, progressive=True")},
        Case{"deep grey.jpg", byHand(12, false)},
        Case{"lossless grey.jpg", byHand(8, true)},
        Case{"deep lossless grey.jpg", byHand(12, true)},
        Case{"colour.jpg", byPil("image.convert('RGB')", "quality=100")},
        Case{"cmyk.jpg", byPil("image.convert('CMYK')", "quality=100")},
        Case{"grey.tiff", byPil("image", "compression='raw'")},
        Case{"deep grey.tiff",
             byPil("image.convert('I').point(lambda tone: tone * 257).convert('I;16')", "compression='raw'")},
        Case{"grey and alpha.tiff", byPil("image.convert('LA')", "compression='raw'")},
        Case{"one bit.tiff",
             byPil("image.convert('1', dither=Image.Dither.NONE)", "compression='raw'"),
             {0, 0, 255, 255}},  // black and white are all that one bit holds
        Case{"palette.tiff", byPil("image.convert('P')", "compression='raw'")},
        Case{"colour.tiff", byPil("image.convert('RGB')", "compression='raw'")},
        Case{"ycbcr.tiff", byPil("image.convert('RGB').convert('YCbCr')", "compression='raw'")},
        Case{"lossy.webp", byPil("image.convert('RGB')", "quality=100")},
        Case{"lossless.webp", byPil("image", "lossless=True")},
        Case{"grey.gif", byPil("image", "")},
        Case{"grey.bmp", byPil("image", "")},
        Case{"grey.png", byPil("image", "")},
    };
    for (const auto& [name, made, tones] : cases) {
        // Converted only, and scaled down to the photo's size as well.
        for (const PixelSize size : {PixelSize{64, 16}, PixelSize{4100, 16}}) {
            SCOPED_TRACE(fmt::format("{} of {} x {}", name, size.width, size.height));
            const Image photo = pick(made(name, size));
            const auto [width, height] = photo.size();
            EXPECT_GT(width, 0);
            if (width == 0) continue;
            std::vector<Color> bands;
            for (int band = 0; band < 4; ++band) bands.push_back(photo.at(width * (2 * band + 1) / 8, height / 2));
            const auto grey = [](int tone) {
                const auto level = static_cast<std::uint8_t>(tone);
                return IsAbout(Color{level, level, level});
            };
            EXPECT_THAT(bands, ElementsAre(grey(tones[0]), grey(tones[1]), grey(tones[2]), grey(tones[3])));
        }
    }
}

TEST_F(PhotoImport, WhatIsNoPictureGivesAMessageAndNoAnswer) {
    const auto halfOf = [this](const std::string& name) {
        const std::string whole = readFile(photoFile(name, {640, 640}));
        return data.write(name, whole.substr(0, whole.size() / 2));
    };

    const std::array files{
        data / "missing.png", data.path(),       data.write("empty.jpg", ""), data.write("a.png", "BMX riders"),
        halfOf("cut.jpg"),    halfOf("cut.png"), recordingOf({{0, 84}})};
    for (const std::string& file : files) EXPECT_EQ(pick(file).size(), PixelSize()) << file;

    EXPECT_THAT(printed(),
                AllOf(SizeIs(files.size()), Each("message Photo: This file cannot be opened as a picture.")));
    EXPECT_FALSE(std::filesystem::exists(data / "head_image"));
}

TEST_F(PhotoImport, APictureOfMoreThanAHundredMillionPixelsIsTooLargeFromItsHeader) {
    std::string vast = readFile(photoFile("vast.bmp", {2, 2}));
    vast.replace(18, 8, "\xFF\xFF\xFF\x0F\xFF\xFF\xFF\x0F");  // its width and height
    struct Case {
        std::string file;
        PixelSize stored;
    };
    const std::array cases{
        Case{blankPng("even.png", {10'000, 10'000}, 1, 0, 10'000), {2048, 2048}},
        Case{blankPng("over.png", {10'001, 10'000}, 1, 0, 10'000), {}},
        Case{blankPng("large.png", {20'000, 20'000}, 1, 0, 20'000), {}},
        Case{blankPng("one row.png", {20'000, 20'000}, 1, 0, 1), {}},
        Case{blankPng("long.png", {100'000'001, 1}, 1, 0, 1), {}},
        // Their decoders count a row of 10,000 pixels as 10,048.
        Case{blankPhoto("even.webp", {10'000, 10'000}), {2048, 2048}},
        Case{blankPhoto("over.webp", {10'001, 10'000}), {}},
        Case{blankPhoto("even.gif", {10'000, 10'000}), {2048, 2048}},
        Case{blankPhoto("over.gif", {10'001, 10'000}), {}},
        Case{blankPhoto("even.bmp", {10'000, 10'000}), {2048, 2048}},
        Case{blankPhoto("over.bmp", {10'001, 10'000}), {}},
        Case{data.write("vast.bmp", vast), {}},
        Case{blankPhoto("even.tiff", {10'000, 10'000}), {2048, 2048}},
        Case{blankPhoto("over.tiff", {10'001, 10'000}), {}},
        // Taken within the budget, or too large: a TIFF by what libtiff and its codecs hold. A camera's 45 million
        // pixels of 16-bit RGB, uncompressed in strips, 272 MB of which a strip at a time is read.
        Case{writtenTiff("camera.tiff", {8256, 5504}, {.bits = 16, .stripRows = 8}), {2048, 1365}},
        // A tile is decoded whole, even where it lies past the picture.
        Case{writtenTiff("tile.tiff", {8192, 8192}, {.compression = COMPRESSION_ADOBE_DEFLATE, .tile = {8192, 16'384}}),
             {2048, 2048}},
        Case{writtenTiff("long tile.tiff", {8192, 8192},
                         {.compression = COMPRESSION_ADOBE_DEFLATE, .tile = {8192, 20'480}}),
             {}},
        // LERC decodes a whole strip into a buffer of its own, and lossless WebP keeps four bytes a pixel besides: in
        // one strip of 8-bit RGB, they take ten and eleven bytes a pixel.
        Case{writtenTiff("lerc.tiff", {8660, 8660}, {.compression = COMPRESSION_LERC}), {2048, 2048}},
        Case{writtenTiff("lerc over.tiff", {8720, 8720}, {.compression = COMPRESSION_LERC}), {}},
        Case{writtenTiff("webp.tiff", {8250, 8250}, {.compression = COMPRESSION_WEBP}), {2048, 2048}},
        Case{writtenTiff("webp over.tiff", {8320, 8320}, {.compression = COMPRESSION_WEBP}), {}},
        // Zstandard decodes through the window that its frames state: 8 MiB at level 19, 128 MiB at level 22.
        Case{writtenTiff("zstandard.tiff", {10'000, 10'000}, {.compression = COMPRESSION_ZSTD, .level = 19}),
             {2048, 2048}},
        Case{writtenTiff("zstandard window.tiff", {10'000, 10'000}, {.compression = COMPRESSION_ZSTD, .level = 22}),
             {}},
        // The places of its strips, 20 bytes for each: a million of them are read within seconds, and 47 million would
        // take 940 MB, whatever the file stores of them.
        Case{columnTiff("column.tiff", 1'000'000, 1'000'000), {1, 2048}},
        Case{columnTiff("long column.tiff", 47'000'000, 1), {}},
        // Within seconds: a picture behind a preview, among more pages than any photo has.
        Case{pagesTiff("pages.tiff", 1000), {2, 2}},
        Case{pagesTiff("more pages.tiff", 1001), {}},
        Case{pagesTiff("many pages.tiff", 50'000), {}},
        // Taken within the budget, or too large: an animation's canvas is kept twice at four bytes a pixel, however
        // small its first frame.
        Case{animatedWebp("canvas.webp", {9400, 10'000}, {2, 2}, {0, 0}), {1925, 2048}},
        Case{animatedWebp("over canvas.webp", {9500, 10'000}, {2, 2}, {0, 0}), {}},
        // libjpeg reads a JPEG of 8-bit samples a little at a time, keeping its first EXIF block alone, however large
        // the file; the other decoder holds the file whole, and is handed none of over 200 MiB.
        Case{paddedJpeg("markers.jpg", photoFile("turned.jpg", {96, 64}, 6), std::int64_t{250} << 20), {64, 96}},
        Case{paddedJpeg("even deep.jpg", greyJpeg("deep.jpg", {64, 16}, 12, false), std::int64_t{200} << 20), {64, 16}},
        Case{paddedJpeg("over deep.jpg", data / "deep.jpg", (std::int64_t{200} << 20) + 1), {}},
    };
    for (const auto& [file, stored] : cases) EXPECT_EQ(pick(file).size(), stored) << file;
    // Any other picture is handed to its decoder whole, and one of over 200 MB is not.
    const std::string large = data.write("large.bmp", readFile(photoFile("small.bmp", {2, 2})));
    std::filesystem::resize_file(large, std::uintmax_t{201} << 20);
    EXPECT_EQ(pick(large).size(), PixelSize());
    EXPECT_THAT(printed(), AllOf(SizeIs(std::ranges::count(cases, PixelSize(), &Case::stored) + 1), Each(kTooLarge)));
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

TEST_F(PhotoImport, ALosslessJpegOfAQuarterOfABillionPixelsIsTakenWhateverItsWidth) {
    // Grey of 12 bits, every sample at the first one's predicted value, which a code of one bit says: 31 MB of zeros.
    const auto flatJpeg = [this](const std::string& name, PixelSize size) {
        runTool(R"py(/usr/bin/python3 -c "
import struct
width, height = {}, {}
def segment(marker, body): return struct.pack('>BBH', 0xFF, marker, len(body) + 2) + body
out = b'\xff\xd8' + segment(0xC3, struct.pack('>BHHB', 12, height, width, 1) + bytes([1, 17, 0]))
out += segment(0xC4, bytes([0, 1] + [0] * 15 + [0])) + segment(0xDA, bytes([1, 1, 0, 1, 0, 0]))
open('{}', 'wb').write(out + bytes((width * height + 7) // 8) + b'\xff\xd9')")py",
                size.width, size.height, data / name);
        return data / name;
    };
    // Its decoder counts a row of 15,809 pixels as 15,872, which makes 250,904,576.
    const Image photo = pick(flatJpeg("lossless.jpg", {15'809, 15'808}));
    EXPECT_EQ(photo.size(), (PixelSize{2048, 2048}));
    expectCorners(photo, {kMidGrey, kMidGrey, kMidGrey, kMidGrey});
    EXPECT_EQ(pick(flatJpeg("over.jpg", {15'812, 15'812})).size(), PixelSize());
    EXPECT_THAT(printed(), ElementsAre(kTooLarge));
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

TEST_F(PhotoImport, EachKindOfFileIsTakenWithItsColoursOrRefusedWithAWord) {
    // Python that makes the files: `quarters` is a PIL picture in red, green, blue and white quarters in reading order,
    // `saved` its file in a format; the others write a file's header and pieces by hand.
    constexpr auto kMakers = R"py(
import io, struct
from PIL import Image, ImageCms
def quarters(size=(16, 16)):
    image = Image.new('RGB', (2, 2))
    image.putdata([(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)])
    return image.resize(size, Image.NEAREST)
def saved(image, kind, **options):
    out = io.BytesIO()
    image.save(out, kind, **options)
    return out.getvalue()
def chunk(kind, body):
    return kind + struct.pack('<I', len(body)) + body + bytes(len(body) % 2)
def webp(*chunks):
    return b'RIFF' + struct.pack('<I', 4 + sum(map(len, chunks))) + b'WEBP' + b''.join(chunks)
def vp8(width, height):
    return chunk(b'VP8 ', bytes([0x10, 0, 0, 0x9D, 1, 0x2A]) + struct.pack('<HH', width, height))
def vp8l(width, height):
    return chunk(b'VP8L', b'\x2F' + struct.pack('<I', width - 1 | height - 1 << 14))
def vp8x(width, height):
    return chunk(b'VP8X', bytes(4) + (width - 1).to_bytes(3, 'little') + (height - 1).to_bytes(3, 'little'))
def lossless():
    return saved(quarters(), 'WEBP', lossless=True)[12:]
# A directory's tags: (type, values), by tag; its pieces go into its strips or, with a tile width, its tiles.
def picture(width, height, pieces, samples=3, bits=8, photometric=2, **tags):
    made = {256: (4, [width]), 257: (4, [height]), 258: (3, [bits] * samples), 259: (3, [1]), 262: (3, [photometric]),
            277: (3, [samples]), 278: (4, [height])}
    made.update({int(tag[1:]): value for tag, value in tags.items()})
    return made, pieces
def rgb(*colours):
    return b''.join(bytes(colour) for colour in colours)
def tiff(directory, order='<', big=False, subs=(), pages=()):
    out = bytearray(b'II' if order == '<' else b'MM')
    out += struct.pack(order + 'HHHQ', 43, 8, 0, 0) if big else struct.pack(order + 'HI', 42, 0)
    place, word = ('Q', 8) if big else ('I', 4)
    def write(directory, subs):
        tags, pieces = directory
        tags = dict(tags)
        offsets = []
        for piece in pieces:
            offsets.append(len(out))
            out.extend(piece)
        places = (324, 325) if 322 in tags else (273, 279)
        if pieces:
            tags[places[0]] = (16 if big else 4, offsets)
            tags[places[1]] = (16 if big else 4, [len(piece) for piece in pieces])
        if subs:
            tags[330] = (16 if big else 4, [write(sub, ()) for sub in subs])
        entries = b''
        for tag in sorted(tags):
            kind, values = tags[tag]
            code = {1: 'B', 3: 'H', 4: 'I', 5: 'II', 16: 'Q'}[kind]
            value = b''.join(struct.pack(order + code, *(v if kind == 5 else [v])) for v in values)
            if len(value) > word:
                out.extend(bytes(len(out) % 2))
                value, at = struct.pack(order + place, len(out)), value
                out.extend(at)
            entries += struct.pack(order + 'HH' + place, tag, kind, len(values)) + value.ljust(word, b'\0')
        out.extend(bytes(len(out) % 2))
        at = len(out)
        out.extend(struct.pack(order + ('Q' if big else 'H'), len(tags)) + entries + struct.pack(order + place, 0))
        return at
    link = 8 if big else 4
    for page, pageSubs in [(directory, subs)] + [(page, ()) for page in pages]:
        at = write(page, pageSubs)
        out[link:link + word] = struct.pack(order + place, at)
        link = len(out) - word
    return bytes(out)
def packbits(count):
    whole, rest = divmod(count, 128)
    return b'\x81\x00' * whole + (bytes([257 - rest if rest > 1 else 0, 0]) if rest else b'')
def png(width, height, bits=1, colour=0, rows=None):
    import zlib
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    rows = zlib.compress(bytes(1 + (width + 7) // 8) * height if rows is None else rows)
    header = struct.pack('>IIBBBBB', width, height, bits, colour, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', rows) + chunk(b'IEND', b'')
def bmp(width, height, rows, isCore=False):
    stored = b''.join(b''.join(bytes(colour[::-1]) for colour in row) + bytes(-3 * width % 4) for row in rows)
    if isCore:
        header = struct.pack('<IHHHH', 12, width, height, 1, 24)
    else:
        header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(stored), 0, 0, 0, 0)
    start = 14 + len(header)
    return b'BM' + struct.pack('<IHHI', start + len(stored), 0, 0, start) + header + stored
def greyAndAlpha():
    image = Image.new('LA', (2, 2))
    image.putdata([(64, 40), (200, 255), (255, 128), (30, 200)])
    return image.resize((16, 16), Image.NEAREST)
def labColours():
    image = Image.new('RGB', (2, 2))
    image.putdata([(119, 119, 119), (30, 30, 30), (255, 0, 0), (255, 255, 255)])
    return image.resize((16, 16), Image.NEAREST)
def converted(data, pixels, codec):
    import subprocess
    command = ['ffmpeg', '-v', 'error', '-i', '-', '-pix_fmt', pixels, '-c:v', codec, '-f', 'image2pipe', '-']
    return subprocess.run(command, input=data, capture_output=True, check=True).stdout
def placed(image, canvas, at):
    whole = Image.new('RGBA', canvas)
    whole.paste(image, at)
    return whole
def noise():
    return Image.effect_noise((64, 64), 64).convert('RGB')
def half(data):
    return data[:len(data) // 2]
def withoutLastScan(data):
    return data[:data.rfind(b'\xff\xda')]
red, green, blue, white = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)
)py";
    struct Case {
        std::string name;
        std::string python;                                            ///< the file's bytes
        std::array<Color, 4> corners = {kRed, kGreen, kBlue, kWhite};  ///< none when it is refused
        std::string refusal = "";
        std::string sameAs = "";  ///< a row before, whose photo this one's is, pixel for pixel
    };
    constexpr auto kNoPicture = "message Photo: This file cannot be opened as a picture.";
    constexpr std::array<Color, 4> kNone{};
    const Color grey{128, 128, 128};
    // Grey 64 at alpha 40, 200 opaque, 255 at half and 30 at 200, premultiplied.
    const std::array<Color, 4> kGreyAndAlpha{Color{10, 10, 10, 40}, Color{200, 200, 200}, Color{128, 128, 128, 128},
                                             Color{24, 24, 24, 200}};
    const std::array<Color, 4> kLabColours{Color{119, 119, 119}, Color{30, 30, 30}, kRed, kWhite};
    const Color clear{0, 0, 0, 0};
    const std::array cases{
        Case{"lossy.webp", "saved(quarters(), 'WEBP', quality=100)"},
        Case{"lossless.webp", "saved(quarters(), 'WEBP', lossless=True)"},
        Case{"extended.webp", "saved(quarters().convert('RGBA'), 'WEBP', quality=100)"},
        // Its first frame; the second is all blue.
        Case{"animated.webp",
             "saved(quarters(), 'WEBP', save_all=True, append_images=[Image.new('RGB', (16, 16), blue)], "
             "lossless=True)"},
        // A sticker's first frame covers a part of its canvas, clear elsewhere, as the same picture in a PNG.
        Case{"sticker.png",
             "saved(placed(quarters((60, 100)), (240, 160), (120, 40)), 'PNG')",
             {clear, clear, clear, clear}},
        Case{"sticker.webp",
             fmt::format("open('{}', 'rb').read()",
                         animatedWebp("sticker source.webp", {240, 160}, {60, 100}, {120, 40})),
             {clear, clear, clear, clear},
             "",
             "sticker.png"},
        Case{"lossy over.webp", "webp(vp8(10001, 10000))", kNone, kTooLarge},
        Case{"lossless over.webp", "webp(vp8l(10001, 10000))", kNone, kTooLarge},
        Case{"extended over.webp", "webp(vp8x(10001, 10000), vp8l(10001, 10000))", kNone, kTooLarge},
        // A canvas unlike its picture: the picture is what would be decoded, and the format does not allow it.
        Case{"small canvas.webp", "webp(vp8x(16, 16), vp8l(10001, 10000))", kNone, kNoPicture},
        Case{"large canvas.webp", "webp(vp8x(10001, 10000), lossless())", kNone, kNoPicture},
        Case{"little.tiff", "tiff(picture(2, 2, [rgb(red, green, blue, white)]))", {kRed, kGreen, kBlue, kWhite}},
        Case{"big.tiff", "tiff(picture(2, 2, [rgb(red, green, blue, white)]), '>')"},
        Case{"bigtiff.tiff", "tiff(picture(2, 2, [rgb(red, green, blue, white)]), big=True)"},
        Case{"big bigtiff.tiff", "tiff(picture(2, 2, [rgb(red, green, blue, white)]), '>', big=True)"},
        // Stored turned a quarter to the left, as its orientation says.
        Case{"turned.tiff",
             "tiff(picture(2, 2, [rgb(red, green, blue, white)], t274=(3, [6])))",
             {kBlue, kRed, kWhite, kGreen}},
        Case{"tiled.tiff",
             "tiff(picture(32, 32, [rgb(*[c] * 256) for c in (red, green, blue, white)], t322=(3, [16]), "
             "t323=(3, [16])))"},
        Case{"jpeg.tiff", "saved(quarters(), 'TIFF', compression='jpeg', quality=100)"},
        // As cameras and scanners write it: the colours in YCbCr, in a quarter of the samples.
        Case{"jpeg ycbcr.tiff",
             "tiff(picture(32, 32, [saved(quarters((32, 32)), 'JPEG', quality=100, subsampling=2)], photometric=6, "
             "t259=(3, [7]), t530=(3, [2, 2])))"},
        // Black at 16 and white at 235, as a converter writes YCbCr; and at 0 and 255 where the file says nothing.
        Case{"video range.tiff",
             "tiff(picture(2, 2, [rgb((16, 128, 128), (235, 128, 128), (235, 128, 128), (16, 128, 128))], "
             "photometric=6, t530=(3, [1, 1]), t532=(5, [(16, 1), (235, 1), (128, 1), (240, 1), (128, 1), (240, 1)])))",
             {kBlack, kWhite, kWhite, kBlack}},
        Case{"full range.tiff",
             "tiff(picture(2, 2, [rgb((16, 128, 128), (235, 128, 128), (235, 128, 128), (16, 128, 128))], "
             "photometric=6, t530=(3, [1, 1])))",
             {Color{16, 16, 16}, Color{235, 235, 235}, Color{235, 235, 235}, Color{16, 16, 16}}},
        // The same range stated for RGB and for grey, whose samples lie in 16 bits.
        Case{"video range rgb.tiff",
             "tiff(picture(2, 2, [rgb((16, 16, 16), (235, 235, 235), (235, 16, 235), (16, 235, 16))], "
             "t532=(5, [(16, 1), (235, 1)] * 3)))",
             {kBlack, kWhite, Color{255, 0, 255}, kGreen}},
        Case{"video range grey.tiff",
             "tiff(picture(2, 1, [struct.pack('<2H', 16 * 257, 235 * 257)], samples=1, bits=16, photometric=1, "
             "t532=(5, [(16 * 257, 1), (235 * 257, 1), (0, 1), (65535, 1), (0, 1), (65535, 1)])))",
             {kBlack, kWhite, kBlack, kWhite}},
        // The first directory a preview, the picture in a sub-directory, as cameras write it.
        Case{"preview.tiff",
             "tiff(picture(2, 2, [bytes([128] * 4)], samples=1, photometric=1, t254=(4, [1])), "
             "subs=[picture(16, 16, [quarters().tobytes()])])"},
        // The first page a preview, the picture the page after it; and pages that are all pictures, the first taken.
        Case{"preview page.tiff",
             "tiff(picture(2, 2, [bytes([128] * 4)], samples=1, photometric=1, t254=(4, [1])), "
             "pages=[picture(16, 16, [quarters().tobytes()])])"},
        Case{"pages.tiff",
             "tiff(picture(16, 16, [quarters().tobytes()]), pages=[picture(32, 32, [rgb(blue) * 1024])])"},
        // The preview, when the picture is over the limits: 256 million pixels of 16 bits.
        Case{"large picture.tiff",
             "tiff(picture(2, 2, [bytes([128] * 4)], samples=1, photometric=1, t254=(4, [1])), "
             "subs=[picture(16000, 16000, [], bits=16)])",
             {grey, grey, grey, grey}},
        // The levels of a pyramid as the pages after its picture, which is over the limits: the largest is taken.
        Case{"pyramid.tiff",
             "tiff(picture(16000, 16000, [bytes(64)], bits=16, t259=(3, [8])), "
             "pages=[picture(2, 2, [bytes([128] * 4)], samples=1, photometric=1, t254=(4, [1])), "
             "picture(16, 16, [quarters().tobytes()], t254=(4, [1]))])"},
        // Grey and alpha as the same picture in a PNG is, the grey straight as PIL and FFmpeg write it, or
        // premultiplied, and in 16 bits.
        Case{"grey and alpha.png", "saved(greyAndAlpha(), 'PNG')", kGreyAndAlpha},
        Case{"grey and alpha.tiff", "saved(greyAndAlpha(), 'TIFF')", kGreyAndAlpha},
        Case{"premultiplied grey and alpha.tiff",
             "tiff(picture(2, 2, [bytes([10, 40, 200, 255, 128, 128, 24, 200])], samples=2, photometric=1, "
             "t338=(3, [1])))",
             kGreyAndAlpha},
        Case{"deep grey and alpha.png", "converted(saved(greyAndAlpha(), 'PNG'), 'ya16be', 'png')", kGreyAndAlpha},
        Case{"deep grey and alpha.tiff", "converted(saved(greyAndAlpha(), 'PNG'), 'ya16le', 'tiff')", kGreyAndAlpha},
        // CIELab in its true colours, as a colour manager makes it of the PNG, and in 16 bits: L* 50 and 11.3 with
        // neither a* nor b*, the red of sRGB at (54.3, 80.8, 69.9), and white.
        Case{"lab.png", "saved(labColours(), 'PNG')", kLabColours},
        Case{"lab.tiff",
             "saved(ImageCms.profileToProfile(labColours(), ImageCms.createProfile('sRGB'), "
             "ImageCms.createProfile('LAB'), outputMode='LAB'), 'TIFF')",
             kLabColours},
        Case{"deep lab.tiff",
             "tiff(picture(2, 2, [struct.pack('<12H', 32790, 0, 0, 7382, 0, 0, 35581, 20687, 17891, 65535, 0, 0)], "
             "bits=16, photometric=8))",
             kLabColours},
        // Its sides multiplied would overflow.
        Case{"vast.tiff", "tiff(picture(2147483647, 2147483647, [bytes(1)], samples=1, photometric=1))", kNone,
             kTooLarge},
        // 100 million pixels of 16-bit RGBA in one strip would take 800 MB to decode.
        Case{"one strip.tiff",
             "tiff(picture(10000, 10000, [bytes(64)], samples=4, bits=16, t338=(3, [2]), t259=(3, [8])))", kNone,
             kTooLarge},
        Case{"wide.tiff",
             "tiff(picture(3000000, 1, [packbits(3000000)], samples=1, photometric=1, t259=(3, [32773])))",
             {kBlack, kBlack, kBlack, kBlack}},
        Case{"wide.png", "png(1000001, 1)", {kBlack, kBlack, kBlack, kBlack}},
        // Its decoder would keep two rows of 400 MB each, besides the game's.
        Case{"wide and deep.png", "png(50000000, 1, bits=16, colour=6, rows=b'')", kNone, kTooLarge},
        // All of its data is there, and only the end marker is missing, in one scan or in several; cut within its
        // data, or before its last scan, it is refused.
        Case{"baseline.jpg", "saved(quarters(), 'JPEG', quality=100, subsampling=0)"},
        Case{"no end.jpg",
             "saved(quarters(), 'JPEG', quality=100, subsampling=0)[:-2]",
             {kRed, kGreen, kBlue, kWhite},
             "",
             "baseline.jpg"},
        Case{"progressive.jpg", "saved(quarters(), 'JPEG', quality=100, subsampling=0, progressive=True)"},
        Case{"no end progressive.jpg",
             "saved(quarters(), 'JPEG', quality=100, subsampling=0, progressive=True)[:-2]",
             {kRed, kGreen, kBlue, kWhite},
             "",
             "progressive.jpg"},
        Case{"half.jpg", "half(saved(noise(), 'JPEG', quality=90))", kNone, kNoPicture},
        Case{"half progressive.jpg", "half(saved(noise(), 'JPEG', quality=90, progressive=True))", kNone, kNoPicture},
        Case{"no last scan.jpg",
             "withoutLastScan(saved(quarters(), 'JPEG', quality=100, subsampling=0, progressive=True))", kNone,
             kNoPicture},
        Case{"arithmetic.jpg",
             fmt::format("open('{}', 'rb').read()", arithmeticJpeg("arithmetic source.jpg", {32, 32}, false))},
        Case{"arithmetic scans.jpg",
             fmt::format("open('{}', 'rb').read()", arithmeticJpeg("arithmetic scans source.jpg", {32, 32}, true))},
        Case{"core.bmp", "bmp(2, 2, [[blue, white], [red, green]], isCore=True)"},
        // Its rows stored top first.
        Case{"top down.bmp", "bmp(2, -2, [[red, green], [blue, white]])"},
        // Arithmetic-coded data does not tell where it runs out, so such a JPEG without its end may be cut.
        Case{"arithmetic no end.jpg",
             fmt::format("open('{}', 'rb').read()[:-2]",
                         arithmeticJpeg("arithmetic no end source.jpg", {32, 32}, false)),
             kNone, kNoPicture},
    };

    std::string script = kMakers;
    for (const auto& photo : cases) {
        script += fmt::format("open('{}', 'wb').write({})\n", data / photo.name, photo.python);
    }
    runTool("/usr/bin/python3 {}", data.write("make.py", script));
    std::map<std::string, Image> photos;
    for (const auto& [name, python, corners, refusal, sameAs] : cases) {
        SCOPED_TRACE(name);
        const auto before = printed().size();
        const Image photo = pick(data / name);
        const auto messages = printed();
        const std::vector told(messages.begin() + static_cast<std::ptrdiff_t>(before), messages.end());
        if (refusal.empty()) {
            expectCorners(photo, corners);
            EXPECT_THAT(told, IsEmpty());
            if (!sameAs.empty()) {
                EXPECT_EQ(photo.size(), photos[sameAs].size());
                EXPECT_TRUE(std::ranges::equal(photo.pixels(), photos[sameAs].pixels()));
            }
            photos[name] = photo;
        } else {
            EXPECT_EQ(photo.size(), PixelSize());
            EXPECT_THAT(told, ElementsAre(refusal));
        }
    }
}

TEST_F(PhotoImport, ATiffCutShortWhileItIsReadIsRefusedWithAWordAndTheGameGoesOn) {
    // What every thread but the one that asks has read so far.
    const auto bytesRead = [] {
        const auto read = [](const std::string& path) {
            const std::string counts = readFile(path);
            return std::stoll(counts.substr(counts.find("rchar: ") + 7));
        };
        const std::int64_t all = read("/proc/self/io");
        return all - read("/proc/thread-self/io");
    };
    const auto isMapped = [](const std::string& path) {
        std::istringstream mappings(readFile("/proc/self/maps"));
        for (std::string line; std::getline(mappings, line);) {
            if (line.ends_with(" " + path)) return true;
        }
        return false;
    };
    // 108 MB of 8-bit RGB uncompressed in strips, as a converter writes a large photo, cut to 1 MB as a file that is
    // still being fetched may be, once the game has read so much of it. A reader that maps it dies of a cut whenever it
    // comes, and is cut at once.
    const std::string whole = writtenTiff("whole.tiff", {6000, 6000}, {.stripRows = 16});
    const std::string cut = data / "cut.tiff";
    for (const double part : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(part);
        std::filesystem::copy_file(whole, cut, std::filesystem::copy_options::overwrite_existing);
        const auto cutAfter = static_cast<std::int64_t>(part * static_cast<double>(std::filesystem::file_size(cut)));
        std::latch isCounting(1);
        std::atomic<bool> isCut = false;
        std::jthread cutter([&](const std::stop_token& stop) {
            const std::int64_t cutAt = bytesRead() + cutAfter;
            isCounting.count_down();
            while (!stop.stop_requested() && !isCut) {
                if (bytesRead() < cutAt && !isMapped(cut)) continue;
                std::filesystem::resize_file(cut, std::uintmax_t{1} << 20);
                isCut = true;
            }
        });
        isCounting.wait();
        const auto before = printed().size();
        const Image photo = pick(cut);
        cutter.request_stop();
        cutter.join();
        EXPECT_TRUE(isCut);
        const auto messages = printed();
        const std::vector told(messages.begin() + static_cast<std::ptrdiff_t>(before), messages.end());
        // Unless it was read whole before the cut.
        if (photo.size() != PixelSize()) {
            expectCorners(photo, {kSand, kSand, kSand, kSand});
        } else {
            EXPECT_THAT(told, ElementsAre("message Photo: This file cannot be opened as a picture."));
        }
    }
    EXPECT_EQ(pick(photoFile("after.png", {8, 8})).size(), (PixelSize{8, 8}));
}

TEST_F(PhotoImport, NoDecoderMapsThePhotoSoThatAFileCutShortWhileItIsReadEndsNothing) {
    const std::array files{photoFile("photo.jpg", {67, 64}),
                           greyJpeg("deep.jpg", {64, 16}, 12, false),
                           photoFile("photo.png", {67, 64}),
                           photoFile("photo.webp", {67, 64}),
                           animatedWebp("animated.webp", {32, 32}, {16, 16}, {8, 8}),
                           photoFile("photo.gif", {67, 64}),
                           photoFile("photo.bmp", {67, 64}),
                           photoFile("photo.tiff", {67, 64})};
    for (const std::string& file : files) {
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        watchedDevice = status.st_dev;
        watchedFile = status.st_ino;
        EXPECT_NE(pick(file).size(), PixelSize()) << file;
        watchedFile = 0;
        EXPECT_EQ(mappingsOfTheWatchedFile.exchange(0), 0) << file;
    }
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
