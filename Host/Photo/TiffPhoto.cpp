#include "Photo/TiffPhoto.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

#include "Photo/Decoding.h"

namespace host {
namespace {

using namespace engine;

struct Close {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using Tiff = std::unique_ptr<TIFF, Close>;

/// The file as libtiff reads it: through a buffer, which spares a call to the system for each of many small strips, and
/// never mapped, since a mapped file that shrinks while it is read, as one still being fetched may, kills the reader.
class Source {
public:
    explicit Source(int descriptor) : descriptor_(descriptor) {}

    tmsize_t read(std::span<std::byte> into);
    toff_t seek(toff_t offset, int whence);
    toff_t size() const;

private:
    int descriptor_;
    std::vector<std::byte> buffer_ = std::vector<std::byte>(std::size_t{1} << 16);
    off_t buffered_ = 0;  ///< where the bytes in the buffer begin
    std::size_t bufferedBytes_ = 0;
    off_t position_ = 0;
};

tmsize_t Source::read(std::span<std::byte> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        const std::span<std::byte> rest = into.subspan(done);
        if (position_ >= buffered_ && position_ < buffered_ + static_cast<off_t>(bufferedBytes_)) {
            const auto at = static_cast<std::size_t>(position_ - buffered_);
            const std::size_t count = std::min(rest.size(), bufferedBytes_ - at);
            std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(at), count, rest.begin());
            done += count;
            position_ += static_cast<off_t>(count);
            continue;
        }
        // What is read in whole goes straight to its place.
        const bool isLarge = rest.size() >= buffer_.size();
        const std::span<std::byte> target = isLarge ? rest : std::span(buffer_);
        const ssize_t count = pread(descriptor_, target.data(), target.size(), position_);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        if (isLarge) {
            done += static_cast<std::size_t>(count);
            position_ += count;
        } else {
            buffered_ = position_;
            bufferedBytes_ = static_cast<std::size_t>(count);
        }
    }
    return static_cast<tmsize_t>(done);
}

toff_t Source::seek(toff_t offset, int whence) {
    const toff_t base = whence == SEEK_CUR ? static_cast<toff_t>(position_) : whence == SEEK_END ? size() : 0;
    if (offset > static_cast<toff_t>(std::numeric_limits<off_t>::max()) - base) return ~toff_t{0};
    position_ = static_cast<off_t>(base + offset);
    return base + offset;
}

toff_t Source::size() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 ? static_cast<toff_t>(status.st_size) : 0;
}

Source& sourceOf(thandle_t handle) {
    return *static_cast<Source*>(handle);
}

/// Quietly, and for this file alone, since any thread may read one: a damaged picture is the user's to know about, in
/// a message. The places and sizes of the strips are read in only once they are needed, after a picture has been
/// judged by how many there are.
Tiff openTiff(Source& source) {
    const auto quiet = [](TIFF*, void*, const char*, const char*, va_list) { return 1; };
    const TIFFReadWriteProc read = [](thandle_t handle, void* bytes, tmsize_t size) {
        return sourceOf(handle).read(std::span(static_cast<std::byte*>(bytes), static_cast<std::size_t>(size)));
    };
    const TIFFReadWriteProc write = [](thandle_t, void*, tmsize_t) { return tmsize_t{0}; };
    const TIFFSeekProc seek = [](thandle_t handle, toff_t offset, int whence) {
        return sourceOf(handle).seek(offset, whence);
    };
    const TIFFCloseProc close = [](thandle_t) { return 0; };
    const TIFFSizeProc size = [](thandle_t handle) { return sourceOf(handle).size(); };
    const TIFFMapFileProc map = [](thandle_t, void**, toff_t*) { return 0; };
    const TIFFUnmapFileProc unmap = [](thandle_t, void*, toff_t) {};

    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, quiet, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMostBytesToDecode);
    Tiff tiff(TIFFClientOpenExt("photo", "rmD", &source, read, write, seek, close, size, map, unmap, options));
    TIFFOpenOptionsFree(options);
    return tiff;
}

/// More pages than any photo has: a preview or two, and the reduced levels of a pyramid.
constexpr int kMostPages = 1000;

/// A picture that the file holds: a page of its chain, or a sub-directory of the first page.
struct Picture {
    std::uint64_t place;  ///< of its directory in the file
    PixelSize size;
    bool isReduced;  ///< a preview of another, or a level of a pyramid
};

/// The picture of the directory last read; none where it states no size that a photo may have.
std::optional<Picture> currentPicture(TIFF* tiff) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t kind = 0;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) ||
        width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
        return std::nullopt;
    }
    TIFFGetField(tiff, TIFFTAG_SUBFILETYPE, &kind);
    return Picture{TIFFCurrentDirOffset(tiff),
                   {static_cast<int>(width), static_cast<int>(height)},
                   (kind & FILETYPE_REDUCEDIMAGE) != 0};
}

/// The pictures that may give the photo, the main pictures before the reduced, and the larger before the smaller: the
/// first page, its sub-directories, and the reduced pages of the chain, such as the levels of a pyramid. Where the
/// first page is a preview, every page after it may hold the picture. The chain is walked once; none for a file of
/// more pages than any photo has, which is too large.
std::optional<std::vector<Picture>> picturesIn(TIFF* tiff) {
    std::vector<Picture> pictures;
    const auto first = currentPicture(tiff);
    if (first) pictures.push_back(*first);
    const bool isAfterPreview = first && first->isReduced;
    std::uint16_t count = 0;
    std::uint64_t* places = nullptr;
    std::vector<std::uint64_t> subDirectories;
    if (TIFFGetField(tiff, TIFFTAG_SUBIFD, &count, &places)) subDirectories.assign(places, places + count);

    for (int pages = 2; TIFFReadDirectory(tiff); ++pages) {
        if (pages > kMostPages) return std::nullopt;
        const auto page = currentPicture(tiff);
        if (page && (isAfterPreview || page->isReduced)) pictures.push_back(*page);
    }
    for (const std::uint64_t place : subDirectories) {
        const auto picture = TIFFSetSubDirectory(tiff, place) ? currentPicture(tiff) : std::nullopt;
        if (picture) pictures.push_back(*picture);
    }
    std::ranges::stable_sort(pictures, {}, [](const Picture& picture) {
        return std::pair(picture.isReduced, -std::int64_t{picture.size.width} * picture.size.height);
    });
    return pictures;
}

/// Rows are read in bands of whole strips or tiles, so that each is decoded once.
std::uint32_t bandRows(TIFF* tiff, PixelSize size) {
    constexpr std::uint32_t kFewestRows = 64;
    const auto height = static_cast<std::uint32_t>(size.height);
    std::uint32_t pieceRows = height;
    if (TIFFIsTiled(tiff)) {
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &pieceRows);
    } else {
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &pieceRows);
    }
    pieceRows = std::clamp<std::uint32_t>(pieceRows, 1, height);
    return std::min(height, pieceRows * std::max<std::uint32_t>(1, kFewestRows / pieceRows));
}

/// The window of the Zstandard frame that the first strip or tile begins with, through which its strip is decoded: as
/// large as its strip where the frame is all one segment. None where there is no such frame.
std::int64_t zstandardWindow(TIFF* tiff, std::int64_t piece) {
    constexpr std::array<std::uint8_t, 4> kMagic{0x28, 0xB5, 0x2F, 0xFD};
    constexpr std::uint8_t kOneSegment = 0x20;
    std::array<std::uint8_t, 6> start{};
    const tmsize_t read = TIFFIsTiled(tiff) ? TIFFReadRawTile(tiff, 0, start.data(), std::ssize(start))
                                            : TIFFReadRawStrip(tiff, 0, start.data(), std::ssize(start));
    if (read != std::ssize(start) || !std::equal(kMagic.begin(), kMagic.end(), start.begin())) return 0;
    if ((start[4] & kOneSegment) != 0) return piece;
    // A power of two from 1 KiB, and so many eighths of it more.
    const std::int64_t base = std::int64_t{1} << (10 + (start[5] >> 3));
    return std::min(piece, base + base / 8 * (start[5] & 7));
}

/// What decoding a picture in bands of so many rows holds at once, as libtiff and its codecs spend it: the places and
/// sizes of all its strips or tiles; the largest strip or tile as it is stored, which is read in whole, though never
/// more than the file; one strip or tile of each plane decoded, allocated whole, even where it lies past the picture;
/// the whole strip or tile that LERC, and WebP when lossless, decode into besides, or the window of Zstandard; and the
/// band, at four bytes a pixel.
std::int64_t heldToDecode(TIFF* tiff, PixelSize size, std::uint32_t rows, std::int64_t fileBytes) {
    // A damaged file may state sizes that no number holds when they are added up.
    const auto atMost = [](std::uint64_t bytes) {
        return static_cast<std::int64_t>(std::min<std::uint64_t>(bytes, kMostBytesToDecode + 1));
    };
    std::uint16_t planes = PLANARCONFIG_CONTIG;
    std::uint16_t samples = 1;
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planes);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    std::uint16_t extraSamples = 0;
    const std::uint16_t* extraKinds = nullptr;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraSamples, &extraKinds);
    const bool isTiled = TIFFIsTiled(tiff);
    const std::uint32_t pieces = isTiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    // Two arrays of eight bytes an entry, the second read in through a copy of it as it is stored.
    const std::int64_t places = std::int64_t{pieces} * (16 + (TIFFIsBigTIFF(tiff) ? 8 : 4));
    const std::int64_t piece = atMost(isTiled ? TIFFTileSize64(tiff) : TIFFStripSize64(tiff));
    // libtiff decodes the planes of red, green, blue and alpha into one buffer.
    const std::int64_t decoded = planes == PLANARCONFIG_SEPARATE ? 4 * piece : piece;
    const std::int64_t pixels = piece / std::max<std::uint16_t>(1, samples);
    std::int64_t codec = 0;
    // With a byte a pixel for the mask that it makes of an alpha.
    if (compression == COMPRESSION_LERC) codec = piece + (extraSamples > 0 ? pixels : 0);
    // Four bytes a pixel, for a picture of 8-bit RGB or RGBA, the only kinds that it holds.
    if (compression == COMPRESSION_WEBP) codec = 4 * pixels;
    const std::int64_t held = places + decoded + codec + std::int64_t{size.width} * rows * 4;
    // Where the places would not fit, they are not read in to find the largest strip.
    if (held > kMostBytesToDecode) return held;
    std::uint64_t largest = 0;
    for (std::uint32_t stored = 0; stored < pieces; ++stored) {
        largest = std::max(largest, TIFFGetStrileByteCount(tiff, stored));
    }
    // Its first frame is taken to speak for all of them, as a writer makes them alike.
    const std::int64_t window = compression == COMPRESSION_ZSTD ? zstandardWindow(tiff, piece) : 0;
    return held + window + std::min(atMost(largest), fileBytes);
}

/// A table for each of red, green and blue from the levels that libtiff gives to the whole range, where a TIFF in RGB
/// or grey states a range for its samples other than the whole; libtiff honours the range of YCbCr alone.
using Levels = std::array<std::array<std::uint8_t, 256>, 3>;

std::optional<Levels> statedLevels(TIFF* tiff) {
    std::uint16_t photometric = 0;
    std::uint16_t bits = 1;
    const float* range = nullptr;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) ||
        (photometric != PHOTOMETRIC_RGB && photometric != PHOTOMETRIC_MINISBLACK) || bits < 8 || bits > 16 ||
        !TIFFGetField(tiff, TIFFTAG_REFERENCEBLACKWHITE, &range)) {
        return std::nullopt;
    }
    const double most = (1 << bits) - 1;
    Levels levels{};
    bool isWhole = true;
    for (int channel = 0; channel < 3; ++channel) {
        const int stated = photometric == PHOTOMETRIC_RGB ? channel : 0;
        const double black = range[2 * stated] / most * 255;
        const double white = range[2 * stated + 1] / most * 255;
        if (!(white > black)) return std::nullopt;
        isWhole = isWhole && black == 0 && white == 255;
        for (int level = 0; level < 256; ++level) {
            levels[channel][level] =
                static_cast<std::uint8_t>(std::clamp(std::lround((level - black) * 255 / (white - black)), 0L, 255L));
        }
    }
    return isWhole ? std::nullopt : std::optional(levels);
}

/// Premultiplied pixels, their straight colours looked up in the levels.
void spread(std::span<std::uint32_t> pixels, const Levels& levels) {
    for (std::uint32_t& pixel : pixels) {
        auto* const bytes = reinterpret_cast<std::uint8_t*>(&pixel);
        const int alpha = bytes[3];
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            const int straight = std::min(255, (bytes[channel] * 255 + alpha / 2) / alpha);
            bytes[channel] = static_cast<std::uint8_t>((levels[channel][straight] * alpha + 127) / 255);
        }
    }
}

/// CIELab as a colour manager shows it in sRGB: taken from the white that the file states, D50 where it states none, to
/// the white of sRGB by Bradford's adaptation, so that neutral greys stay neutral. libtiff's own turns them warm.
class LabColours {
public:
    /// The white's chromaticity, x and y; D50 where it is none that a white may have.
    void adaptFrom(const float* white);
    /// Opaque, red first in memory.
    std::uint32_t pixel(double lightness, double a, double b) const;

private:
    using Matrix = std::array<std::array<double, 3>, 3>;

    static Matrix product(const Matrix& left, const Matrix& right);

    Matrix fromLab_{};                         ///< from X, Y and Z relative to the white, to the linear light of sRGB
    std::array<std::uint8_t, 4096> levels_{};  ///< of sRGB, for linear light
};

LabColours::Matrix LabColours::product(const Matrix& left, const Matrix& right) {
    Matrix product{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            for (std::size_t step = 0; step < 3; ++step) product[row][column] += left[row][step] * right[step][column];
        }
    }
    return product;
}

void LabColours::adaptFrom(const float* white) {
    constexpr Matrix kToCones{{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
    constexpr Matrix kFromCones{
        {{0.9869929, -0.1470543, 0.1599627}, {0.4323053, 0.5183603, 0.0492912}, {-0.0085287, 0.0400428, 0.9684867}}};
    constexpr Matrix kToSrgb{
        {{3.2404542, -1.5371385, -0.4985314}, {-0.9692660, 1.8760108, 0.0415560}, {0.0556434, -0.2040259, 1.0572252}}};
    constexpr std::array kSrgbWhite{0.95047, 1.0, 1.08883};
    constexpr std::array kD50{0.3457, 0.3585};

    const bool isWhite = white != nullptr && white[0] > 0 && white[1] > 0 && white[0] + white[1] < 1;
    const double x = isWhite ? white[0] : kD50[0];
    const double y = isWhite ? white[1] : kD50[1];
    const std::array stated{x / y, 1.0, (1 - x - y) / y};
    Matrix scaled{};
    Matrix adapted{};
    for (std::size_t cone = 0; cone < 3; ++cone) {
        double from = 0;
        double to = 0;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            from += kToCones[cone][axis] * stated[axis];
            to += kToCones[cone][axis] * kSrgbWhite[axis];
        }
        adapted[cone][cone] = to / from;
        scaled[cone][cone] = stated[cone];
    }
    fromLab_ = product(kToSrgb, product(kFromCones, product(adapted, product(kToCones, scaled))));
    for (std::size_t step = 0; step < levels_.size(); ++step) {
        const double light = static_cast<double>(step) / (levels_.size() - 1);
        const double level = light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
        levels_[step] = static_cast<std::uint8_t>(std::lround(level * 255));
    }
}

std::uint32_t LabColours::pixel(double lightness, double a, double b) const {
    const auto linear = [](double cubeRoot) {
        constexpr double kBend = 6.0 / 29;
        return cubeRoot > kBend ? cubeRoot * cubeRoot * cubeRoot : 3 * kBend * kBend * (cubeRoot - 4.0 / 29);
    };
    const double fromY = (lightness + 16) / 116;
    const std::array relative{linear(fromY + a / 500), linear(fromY), linear(fromY - b / 200)};
    std::uint32_t pixel = 0xFF000000;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        double light = 0;
        for (std::size_t axis = 0; axis < 3; ++axis) light += fromLab_[channel][axis] * relative[axis];
        // Colours beyond those of sRGB are clipped.
        const double within = light > 0 ? std::min(light, 1.0) : 0;
        pixel |= std::uint32_t{levels_[static_cast<std::size_t>(std::lround(within * (levels_.size() - 1)))]}
                 << (8 * channel);
    }
    return pixel;
}

/// libtiff's reader of the picture in the current directory, with what it makes pixels of where they are made here.
struct Reader {
    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() {
        if (isBegun) TIFFRGBAImageEnd(&image);
    }

    TIFFRGBAImage image{};  ///< first, so that libtiff's pointer to it leads to the whole reader
    bool isBegun = false;
    LabColours lab;
};
static_assert(std::is_standard_layout_v<Reader>);

/// Red first in memory, as libtiff gives them.
std::uint32_t packed(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t alpha) {
    return red | green << 8 | blue << 16 | alpha << 24;
}

/// Grey and alpha, the grey straight or premultiplied as the file says, in 8 or 16 bits.
template <typename Sample>
std::uint32_t greyAndAlpha(const Reader& reader, const std::array<Sample, 3>& samples) {
    constexpr std::uint32_t kMost = std::numeric_limits<Sample>::max();
    const std::uint32_t alpha = samples[1];
    std::uint32_t grey = reader.image.photometric == PHOTOMETRIC_MINISWHITE ? kMost - samples[0] : samples[0];
    if (reader.image.alpha == EXTRASAMPLE_UNASSALPHA) grey = (grey * alpha + kMost / 2) / kMost;
    const auto level = [](std::uint32_t sample) { return (sample * 255 + kMost / 2) / kMost; };
    return packed(level(grey), level(grey), level(grey), level(alpha));
}

/// L* from 0 to 100 over the whole range, a* and b* signed, in steps of 1/256 at 16 bits.
template <typename Sample>
std::uint32_t lab(const Reader& reader, const std::array<Sample, 3>& samples) {
    using Signed = std::make_signed_t<Sample>;
    constexpr double kStep = sizeof(Sample) == 1 ? 1.0 : 1.0 / 256;
    return reader.lab.pixel(samples[0] * 100.0 / std::numeric_limits<Sample>::max(),
                            static_cast<Signed>(samples[1]) * kStep, static_cast<Signed>(samples[2]) * kStep);
}

/// Stands for libtiff's own routine that makes pixels of rows of samples in one plane: `toSkew` pixels are passed over
/// after each row, `fromSkew` pixels of samples likewise.
template <typename Sample, std::uint32_t (*kPixelOf)(const Reader&, const std::array<Sample, 3>&)>
void put(TIFFRGBAImage* image, std::uint32_t* to, std::uint32_t /*x*/, std::uint32_t /*y*/, std::uint32_t width,
         std::uint32_t rows, std::int32_t fromSkew, std::int32_t toSkew, unsigned char* from) {
    const auto& reader = *reinterpret_cast<const Reader*>(image);
    const std::ptrdiff_t pixelBytes = std::ptrdiff_t{sizeof(Sample)} * image->samplesperpixel;
    const std::size_t used = sizeof(Sample) * std::min<std::size_t>(3, image->samplesperpixel);
    std::array<Sample, 3> samples{};
    for (; rows > 0; --rows) {
        for (std::uint32_t column = 0; column < width; ++column, from += pixelBytes) {
            std::memcpy(samples.data(), from, used);
            *to++ = kPixelOf(reader, samples);
        }
        to += toSkew;
        from += fromSkew * pixelBytes;
    }
}

/// Where libtiff would give the wrong colours, the pixels are made here instead: of grey and alpha in one plane, whose
/// straight grey it takes as premultiplied at 8 bits and whose alpha it drops at 16, and of CIELab. It reads grey and
/// alpha in planes of their own as it reads RGB, rightly.
void makePixelsRightly(Reader& reader) {
    TIFFRGBAImage& image = reader.image;
    const bool isDeep = image.bitspersample == 16;
    if (!image.isContig || (image.bitspersample != 8 && !isDeep)) return;
    const bool isGrey = image.photometric == PHOTOMETRIC_MINISBLACK || image.photometric == PHOTOMETRIC_MINISWHITE;
    if (isGrey && image.alpha != 0) {
        image.put.contig =
            isDeep ? put<std::uint16_t, greyAndAlpha<std::uint16_t>> : put<std::uint8_t, greyAndAlpha<std::uint8_t>>;
    } else if (image.photometric == PHOTOMETRIC_CIELAB) {
        const float* white = nullptr;
        TIFFGetFieldDefaulted(image.tif, TIFFTAG_WHITEPOINT, &white);
        reader.lab.adaptFrom(white);
        image.put.contig = isDeep ? put<std::uint16_t, lab<std::uint16_t>> : put<std::uint8_t, lab<std::uint8_t>>;
    }
}

/// None where libtiff cannot show the picture. It chooses how the strips are decoded as it begins: a JPEG's YCbCr as
/// RGB, for one.
std::unique_ptr<Reader> readerOf(TIFF* tiff) {
    std::array<char, 1024> fault{};
    auto reader = std::make_unique<Reader>();
    reader->isBegun = TIFFRGBAImageOK(tiff, fault.data()) && TIFFRGBAImageBegin(&reader->image, tiff, 1, fault.data());
    if (!reader->isBegun) return nullptr;
    // Asked for in the order they are stored, the rows are neither flipped within a band nor shuffled between bands.
    reader->image.req_orientation = reader->image.orientation;
    makePixelsRightly(*reader);
    return reader;
}

/// Rows as they are stored, shrunk to the photo; none when the picture cannot be decoded.
std::optional<Image> decode(TIFFRGBAImage& reader, PixelSize size, std::uint32_t bandRows) {
    // libtiff refuses an uncompressed tile that it has read into a buffer of its own, which it rounds up to a multiple
    // of 1024 bytes, for the buffer not being the size of a tile; given one of that size, it takes it.
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(reader.tif, TIFFTAG_COMPRESSION, &compression);
    std::vector<std::byte> storedTile;
    if (TIFFIsTiled(reader.tif) && compression == COMPRESSION_NONE) {
        storedTile.resize(TIFFTileSize64(reader.tif));
        TIFFReadBufferSetup(reader.tif, storedTile.data(), static_cast<tmsize_t>(storedTile.size()));
    }
    const auto levels = statedLevels(reader.tif);
    std::vector<std::uint32_t> band(static_cast<std::size_t>(size.width) * bandRows);
    Shrinker shrinker(size, fitted(size));
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(size.height); row += bandRows) {
        const std::uint32_t rows = std::min(bandRows, static_cast<std::uint32_t>(size.height) - row);
        reader.row_offset = static_cast<int>(row);
        if (!TIFFRGBAImageGet(&reader, band.data(), size.width, rows)) return std::nullopt;
        if (levels) spread(std::span(band).first(std::size_t{rows} * size.width), *levels);
        // Red comes first in memory, and the colours are premultiplied, whatever kind of alpha the file has.
        for (std::uint32_t line = 0; line < rows; ++line) {
            shrinker.add(reinterpret_cast<const std::uint8_t*>(&band[std::size_t{line} * size.width]), true);
        }
    }
    return shrinker.take();
}

}  // namespace

std::variant<Image, Refusal> readTiff(std::FILE* file, std::int64_t fileBytes) {
    Source source(fileno(file));
    const Tiff tiff = openTiff(source);
    if (!tiff) return Refusal::NoPicture;
    const auto pictures = picturesIn(tiff.get());
    if (!pictures) return Refusal::TooLarge;
    bool isAnyTooLarge = false;
    for (const Picture& picture : *pictures) {
        const auto reader = TIFFSetSubDirectory(tiff.get(), picture.place) ? readerOf(tiff.get()) : nullptr;
        if (!reader) continue;
        const std::uint32_t rows = bandRows(tiff.get(), picture.size);
        if (isTooLarge(picture.size, kStillLimits,
                       [&] { return heldToDecode(tiff.get(), picture.size, rows, fileBytes); })) {
            isAnyTooLarge = true;
            continue;
        }
        auto stored = decode(reader->image, picture.size, rows);
        if (!stored) return Refusal::NoPicture;
        return upright(std::move(*stored), reader->image.orientation);
    }
    return isAnyTooLarge ? Refusal::TooLarge : Refusal::NoPicture;
}

}  // namespace host
