/*
 * Shrinks a decoded picture to the size of a photo and turns it upright. A reader gives the size
 * from `fitted` to a `Shrinker`, adds the rows from the top, takes the photo once and passes it to
 * `upright`. The shrinker holds sums for a single photo row, which `flush` writes out as soon as a
 * stored row belongs to the next one.
 */
#include "Photo/Decoding.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Photo/Photo.h"

namespace host {
namespace {

using namespace engine;

/// How the stored rows and columns lie, for the orientations 1 to 8.
struct Orientation {
    bool isSideways;
    // Both reversals count along the stored picture's own axes, after x and y have been swapped
    // for a sideways one.
    bool reversesColumns;
    bool reversesRows;
};

constexpr std::array kOrientations{
    Orientation{false, false, false}, Orientation{false, true, false}, Orientation{false, true, true},
    Orientation{false, false, true},  Orientation{true, false, false}, Orientation{true, false, true},
    Orientation{true, true, true},    Orientation{true, true, false},
};

}  // namespace

PixelSize fitted(PixelSize size) {
    // The cap of 1.0 keeps small pictures at their size, and the lower bound of 1 keeps a very
    // narrow one from losing a side.
    const double scale = std::min(1.0, static_cast<double>(kLargestPhotoSide) / std::max(size.width, size.height));
    const auto scaled = [scale](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return {scaled(size.width), scaled(size.height)};
}

Image upright(Image stored, int code) {
    if (code <= 1 || code > std::ssize(kOrientations)) return stored;
    const Orientation orientation = kOrientations[code - 1];
    const auto [width, height] = stored.size();
    Image turned(orientation.isSideways ? PixelSize{height, width} : stored.size());
    auto pixel = turned.pixels().begin();
    for (int y = 0; y < turned.size().height; ++y) {
        for (int x = 0; x < turned.size().width; ++x) {
            // With code 6 and a stored picture 4 wide and 3 high, the turned one is 3 wide and 4
            // high, and its pixel (0, 0) comes from column 0, row 2.
            const auto [column, row] = orientation.isSideways ? std::pair(y, x) : std::pair(x, y);
            *pixel++ = stored.at(orientation.reversesColumns ? width - 1 - column : column,
                                 orientation.reversesRows ? height - 1 - row : row);
        }
    }
    return turned;
}

Shrinker::Shrinker(PixelSize from, PixelSize to)
    : from_(from),
      photo_(PixelSize{std::min(to.width, from.width), std::min(to.height, from.height)}),
      sums_(static_cast<std::size_t>(photo_.size().width) * 4),
      columnsIn_(photo_.size().width) {
    // Five columns shrunk to two go to targets 0, 0, 0, 1, 1, so the counts are 3 and 2. As the
    // photo is never wider than the picture, no count is zero, and `flush` can divide by it.
    for (int column = 0; column < from.width; ++column) ++columnsIn_[targetColumn(column)];
}

void Shrinker::add(const std::uint8_t* row, bool isPremultiplied) {
    // No more than `from_.height` rows may be added, or the target would lie below the photo.
    const int target = static_cast<int>(static_cast<std::int64_t>(rowsAdded_) * photo_.size().height / from_.height);
    // This has to come before `targetRow_` changes, since `flush` writes to the row it names.
    if (target != targetRow_) flush();
    targetRow_ = target;
    for (int column = 0; column < from_.width; ++column, row += 4) {
        std::uint64_t* sum = &sums_[static_cast<std::size_t>(targetColumn(column)) * 4];
        const unsigned alpha = row[3];
        for (int channel = 0; channel < 3; ++channel) {
            // Straight colours are weighted by their alpha, so that transparent pixels do not tint
            // the mean: 200 at alpha 128 adds 100.
            sum[channel] += isPremultiplied ? row[channel] : (row[channel] * alpha + 127) / 255;
        }
        sum[3] += alpha;
    }
    ++rowsInSums_;
    ++rowsAdded_;
}

Image Shrinker::take() {
    // The last photo row is still in the sums, as no further row came to push it out.
    flush();
    return std::move(photo_);
}

int Shrinker::targetColumn(int column) const {
    return static_cast<int>(static_cast<std::int64_t>(column) * photo_.size().width / from_.width);
}

void Shrinker::flush() {
    if (rowsInSums_ == 0) return;
    Color* pixel = &photo_.pixels()[static_cast<std::size_t>(targetRow_) * photo_.size().width];
    for (int column = 0; column < photo_.size().width; ++column, ++pixel) {
        std::uint64_t* sum = &sums_[static_cast<std::size_t>(column) * 4];
        const std::uint64_t count = static_cast<std::uint64_t>(columnsIn_[column]) * rowsInSums_;
        // Adding half the count rounds to the nearest: a sum of 10 over 4 pixels gives 3.
        const auto mean = [&](int channel) { return static_cast<std::uint8_t>((sum[channel] + count / 2) / count); };
        *pixel = {mean(0), mean(1), mean(2), mean(3)};
        std::fill(sum, sum + 4, 0);
    }
    rowsInSums_ = 0;
}

}  // namespace host
