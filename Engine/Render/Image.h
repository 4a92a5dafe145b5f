#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Core/Color.h"
#include "Core/Geometry.h"

namespace engine {

/// What the frame header of a JPEG says.
struct JpegFrame {
    PixelSize size;
    /// Of each component, across and down, each at least 1.
    std::vector<std::pair<int, int>> sampling;
    /// Whether the picture comes in several scans, each adding detail to all of it.
    bool isProgressive = false;
    /// Bits in each sample.
    int precision = 8;
    /// Whether every sample is kept as it was taken, rather than as waves of detail.
    bool isLossless = false;
};

/// Reads on from just after the picture's start marker, to its frame header. None when the file ends, or a scan begins,
/// before there is one, or when that header is unsound.
std::optional<JpegFrame> readJpegFrame(std::FILE* file);
/// The frame header that these bytes begin with, from its length on, after a marker of this code. None unless they hold
/// all of it, with at least one component and the length that its components take, as decoders require.
std::optional<JpegFrame> parseJpegFrame(int marker, std::span<const std::uint8_t> header);

/// Pixels in memory: the top row first, colours premultiplied by their alpha. Safe to use on any thread.
class Image {
public:
    /// No picture may be wider or higher than this.
    static constexpr int kLargestSide = 16384;

    Image() = default;
    /// Fully transparent.
    explicit Image(PixelSize size);

    /// The size of a PNG or JPEG from its first bytes alone. Formats are known by content, not by name.
    static std::optional<PixelSize> measure(const std::string& path);
    static std::optional<Image> load(const std::string& path);
    /// A relative name lies in the writable directory. A failure is logged, and leaves an older file as it was.
    bool savePng(const std::string& name) const;

    PixelSize size() const { return size_; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }
    /// `row` counts from the top.
    Color at(int column, int row) const { return pixels_[static_cast<std::size_t>(row) * size_.width + column]; }
    bool isOpaque() const;
    /// Half as wide and half as high, but at least one pixel, each pixel the mean of the two by two it stands for.
    Image halved() const;

private:
    PixelSize size_;
    std::vector<Color> pixels_;
};

}  // namespace engine
