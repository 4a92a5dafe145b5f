#include "Photo/PictureHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace host {
namespace {

using engine::PixelSize;

/// Bytes of a file from a place on, as many as it holds up to `count`.
class Bytes {
public:
    Bytes(std::FILE* file, long place, std::size_t count) {
        if (std::fseek(file, place, SEEK_SET) == 0) {
            bytes_.resize(count);
            bytes_.resize(std::fread(bytes_.data(), 1, count, file));
        }
        std::rewind(file);
    }

    bool holds(std::size_t count) const { return bytes_.size() >= count; }
    bool startsWith(std::size_t at, std::string_view text) const {
        return holds(at + text.size()) && std::equal(text.begin(), text.end(), bytes_.begin() + at);
    }
    /// The lowest byte first, or the highest.
    std::uint32_t number(std::size_t at, int count, bool isLowFirst = true) const {
        std::uint32_t value = 0;
        for (int byte = 0; byte < count; ++byte) {
            value |= std::uint32_t{bytes_[at + byte]} << 8 * (isLowFirst ? byte : count - 1 - byte);
        }
        return value;
    }

private:
    std::vector<std::uint8_t> bytes_;
};

std::optional<PixelSize> sized(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

/// A simple file has a lossy or a lossless picture; an extended one gives the size of its canvas first.
std::optional<PixelSize> webpSize(std::FILE* file) {
    const Bytes start(file, 0, 30);
    if (!start.startsWith(8, "WEBP")) return std::nullopt;
    if (start.startsWith(12, "VP8 ") && start.holds(30)) {
        return sized(start.number(26, 2) & 0x3FFF, start.number(28, 2) & 0x3FFF);
    }
    if (start.startsWith(12, "VP8L") && start.holds(25)) {
        const std::uint32_t sides = start.number(21, 4);
        return sized((sides & 0x3FFF) + 1, (sides >> 14 & 0x3FFF) + 1);
    }
    if (start.startsWith(12, "VP8X") && start.holds(30)) {
        return sized(std::int64_t{start.number(24, 3)} + 1, std::int64_t{start.number(27, 3)} + 1);
    }
    return std::nullopt;
}

std::optional<PixelSize> gifSize(std::FILE* file) {
    const Bytes start(file, 0, 10);
    return start.holds(10) ? sized(start.number(6, 2), start.number(8, 2)) : std::nullopt;
}

/// The oldest header has sides of two bytes; the others of four, and a negative height for rows stored top first.
std::optional<PixelSize> bmpSize(std::FILE* file) {
    const Bytes start(file, 0, 26);
    if (!start.holds(26)) return std::nullopt;
    if (start.number(14, 4) == 12) return sized(start.number(18, 2), start.number(20, 2));
    return sized(start.number(18, 4), std::abs(std::int64_t{static_cast<std::int32_t>(start.number(22, 4))}));
}

/// The first directory of the file describes the picture that is decoded.
std::optional<PixelSize> tiffSize(std::FILE* file) {
    constexpr int kWidthTag = 256;
    constexpr int kHeightTag = 257;
    constexpr int kShortType = 3;
    constexpr std::size_t kEntryBytes = 12;

    const Bytes start(file, 0, 8);
    if (!start.holds(8)) return std::nullopt;
    const bool isLowFirst = start.startsWith(0, "II");
    const long place = start.number(4, 4, isLowFirst);
    const Bytes count(file, place, 2);
    if (!count.holds(2)) return std::nullopt;
    const std::size_t entries = count.number(0, 2, isLowFirst);
    const Bytes directory(file, place + 2, entries * kEntryBytes);
    if (!directory.holds(entries * kEntryBytes)) return std::nullopt;

    std::int64_t sides[2] = {0, 0};
    for (std::size_t entry = 0; entry < entries * kEntryBytes; entry += kEntryBytes) {
        const std::uint32_t tag = directory.number(entry, 2, isLowFirst);
        if (tag != kWidthTag && tag != kHeightTag) continue;
        const bool isShort = directory.number(entry + 2, 2, isLowFirst) == kShortType;
        sides[tag - kWidthTag] = directory.number(entry + 8, isShort ? 2 : 4, isLowFirst);
    }
    return sized(sides[0], sides[1]);
}

}  // namespace

std::optional<PixelSize> sizeInHeader(std::FILE* file, std::string_view format) {
    if (format == "webp_pipe") return webpSize(file);
    if (format == "gif") return gifSize(file);
    if (format == "bmp_pipe") return bmpSize(file);
    if (format == "tiff_pipe") return tiffSize(file);
    return std::nullopt;
}

}  // namespace host
