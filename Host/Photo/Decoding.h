#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "Media/MediaTrack.h"
#include "Render/Image.h"

/// What the photo readers share: the memory that a decoder may take, and the making of a photo from its rows.
namespace host {

/// What a decoder may hold at once, so that the game stays well under a gigabyte: measured, an import peaks at about
/// 150 MiB above this.
constexpr std::int64_t kMostBytesToDecode = std::int64_t{720} << 20;

/// What a picture may be and still be taken: so many pixels, and so many bytes held at once while it is decoded.
struct Limits {
    std::int64_t pixels;
    std::int64_t bytes;
};

/// Pictures of every kind but JPEG are held to what the still-picture decoder takes.
constexpr Limits kStillLimits{engine::MediaTrack::kMostStillPixels, kMostBytesToDecode};
/// Phones take photos of up to 200 million pixels, and the JPEG decoders take not many more.
constexpr Limits kJpegLimits{250'000'000, kMostBytesToDecode};

/// Whether a picture of this size is over its limits. What decoding it holds, `bytes()`, is asked only of a picture
/// within the pixels, so that it may multiply the picture's sides without overflowing.
template <std::invocable Bytes>
bool isTooLarge(engine::PixelSize size, Limits limits, Bytes&& bytes) {
    return std::int64_t{size.width} * size.height > limits.pixels || std::forward<Bytes>(bytes)() > limits.bytes;
}

/// Whether a picture of this size has more pixels than its limits, known before anything is decoded.
inline bool isTooLarge(engine::PixelSize size, Limits limits) {
    return isTooLarge(size, limits, [] { return 0; });
}

/// The size of the photo made of a picture of this size.
engine::PixelSize fitted(engine::PixelSize size);

/// A photo stored turned or mirrored as EXIF's and TIFF's orientations 1 to 8 say, put upright. Any other code leaves
/// it as it is.
engine::Image upright(engine::Image stored, int orientation);

/// Adds up the rows of a picture, top row first, into the pixels of a smaller one, each the mean of those it covers.
class Shrinker {
public:
    /// The photo is made no larger than the picture on either side, whatever size a damaged file led to.
    Shrinker(engine::PixelSize from, engine::PixelSize to);

    /// Eight bits each of red, green, blue and alpha, their colours straight or already premultiplied.
    void add(const std::uint8_t* row, bool isPremultiplied);
    engine::Image take();

private:
    int targetColumn(int column) const;
    void flush();

    engine::PixelSize from_;
    engine::Image photo_;
    std::vector<std::uint64_t> sums_;
    std::vector<int> columnsIn_;
    int targetRow_ = 0;
    int rowsInSums_ = 0;
    int rowsAdded_ = 0;
};

}  // namespace host
