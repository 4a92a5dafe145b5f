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

}  // namespace

std::optional<PixelSize> sizeInHeader(std::FILE* file, std::string_view format) {
    if (format == "gif") return gifSize(file);
    if (format == "bmp_pipe") return bmpSize(file);
    return std::nullopt;
}

}  // namespace host
