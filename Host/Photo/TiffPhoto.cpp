#include "Photo/TiffPhoto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include <fmt/core.h>
#include <tiffio.h>

#include "Photo/Decoding.h"

namespace host {
namespace {

using namespace engine;

struct Close {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using Tiff = std::unique_ptr<TIFF, Close>;

/// Quietly, and for this file alone, since any thread may read one: a damaged picture is the user's to know about, in
/// a message.
Tiff openTiff(std::FILE* file) {
    const auto quiet = [](TIFF*, void*, const char*, const char*, va_list) { return 1; };
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, quiet, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMostBytesToDecode);
    Tiff tiff(TIFFOpenExt(fmt::format("/proc/self/fd/{}", fileno(file)).c_str(), "r", options));
    TIFFOpenOptionsFree(options);
    return tiff;
}

/// A picture that the file holds: a directory of its chain, or a sub-directory of the first.
struct Picture {
    tdir_t page;                 ///< in the chain, where it is not a sub-directory
    std::uint64_t subDirectory;  ///< its place in the file; 0 for a directory of the chain
    PixelSize size;
    bool isReduced;  ///< a preview of another
};

bool select(TIFF* tiff, const Picture& picture) {
    return picture.subDirectory == 0 ? TIFFSetDirectory(tiff, picture.page)
                                     : TIFFSetSubDirectory(tiff, picture.subDirectory);
}

/// The first directory's picture and those of its sub-directories, the main pictures before the previews, and the
/// larger before the smaller. Where the first directory is a preview, the pages after it may hold the picture too.
std::vector<Picture> picturesIn(TIFF* tiff) {
    std::vector<Picture> places{{0, 0, {}, false}};
    std::uint16_t count = 0;
    std::uint64_t* subDirectories = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_SUBIFD, &count, &subDirectories)) {
        for (const std::uint64_t place : std::span(subDirectories, count)) places.push_back({0, place, {}, false});
    }
    std::uint32_t firstKind = 0;
    if (TIFFGetField(tiff, TIFFTAG_SUBFILETYPE, &firstKind) && (firstKind & FILETYPE_REDUCEDIMAGE) != 0) {
        const tdir_t pages = TIFFNumberOfDirectories(tiff);
        for (tdir_t page = 1; page < pages; ++page) places.push_back({page, 0, {}, false});
    }

    std::vector<Picture> pictures;
    for (Picture picture : places) {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t kind = 0;
        if (!select(tiff, picture) || !TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) ||
            !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) || width == 0 || height == 0 || width > INT32_MAX ||
            height > INT32_MAX) {
            continue;
        }
        TIFFGetField(tiff, TIFFTAG_SUBFILETYPE, &kind);
        picture.size = {static_cast<int>(width), static_cast<int>(height)};
        picture.isReduced = (kind & FILETYPE_REDUCEDIMAGE) != 0;
        pictures.push_back(picture);
    }
    std::ranges::stable_sort(pictures, {}, [](const Picture& picture) {
        return std::pair(picture.isReduced, -std::int64_t{picture.size.width} * picture.size.height);
    });
    return pictures;
}

/// Rows are read in bands of whole strips or tiles, so that each is decoded once.
struct Bands {
    std::uint32_t rows;
    std::int64_t bytes;  ///< what a band takes as it is decoded, and in its pixels
};

Bands bandsOf(TIFF* tiff, PixelSize size) {
    constexpr std::uint32_t kFewestRows = 64;
    std::uint16_t samples = 1;
    std::uint16_t bits = 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    const auto height = static_cast<std::uint32_t>(size.height);
    std::uint32_t pieceWidth = size.width;
    std::uint32_t pieceRows = height;
    if (TIFFIsTiled(tiff)) {
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &pieceWidth);
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &pieceRows);
    } else {
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &pieceRows);
    }
    pieceRows = std::clamp<std::uint32_t>(pieceRows, 1, height);
    const std::uint32_t rows = std::min(height, pieceRows * std::max<std::uint32_t>(1, kFewestRows / pieceRows));
    // The decoder holds one strip or tile of every plane at once, its samples as they are stored.
    const std::int64_t piece = pieceRows * ((std::int64_t{pieceWidth} * samples * bits + 7) / 8);
    return {rows, piece + std::int64_t{size.width} * rows * 4};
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

/// Rows as they are stored, shrunk to the photo; none when the picture cannot be decoded.
std::optional<Image> decode(TIFF* tiff, PixelSize size, std::uint32_t bandRows) {
    std::array<char, 1024> fault{};
    TIFFRGBAImage reader{};
    if (!TIFFRGBAImageBegin(&reader, tiff, 1, fault.data())) return std::nullopt;
    const std::unique_ptr<TIFFRGBAImage, decltype(&TIFFRGBAImageEnd)> ending(&reader, TIFFRGBAImageEnd);
    // Asked for in the order they are stored, the rows are neither flipped within a band nor shuffled between bands.
    reader.req_orientation = reader.orientation;

    const auto levels = statedLevels(tiff);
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
    const Tiff tiff = openTiff(file);
    if (!tiff) return Refusal::NoPicture;
    bool isAnyTooLarge = false;
    for (const Picture& picture : picturesIn(tiff.get())) {
        std::array<char, 1024> fault{};
        if (!select(tiff.get(), picture) || !TIFFRGBAImageOK(tiff.get(), fault.data())) continue;
        // The file is mapped, and read through.
        if (isTooLarge(picture.size, kStillLimits,
                       [&] { return bandsOf(tiff.get(), picture.size).bytes + fileBytes; })) {
            isAnyTooLarge = true;
            continue;
        }
        std::uint16_t orientation = ORIENTATION_TOPLEFT;
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ORIENTATION, &orientation);
        auto stored = decode(tiff.get(), picture.size, bandsOf(tiff.get(), picture.size).rows);
        if (!stored) return Refusal::NoPicture;
        return upright(std::move(*stored), orientation);
    }
    return isAnyTooLarge ? Refusal::TooLarge : Refusal::NoPicture;
}

}  // namespace host
