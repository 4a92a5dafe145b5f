#include "Photo/Photo.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "Media/MediaTrack.h"

namespace host {
namespace {

using namespace engine;

/// How the stored rows and columns lie, for the EXIF orientations 1 to 8.
struct Orientation {
    bool isSideways;
    bool reversesColumns;
    bool reversesRows;
};

constexpr std::array kOrientations{
    Orientation{false, false, false}, Orientation{false, true, false}, Orientation{false, true, true},
    Orientation{false, false, true},  Orientation{true, false, false}, Orientation{true, false, true},
    Orientation{true, true, true},    Orientation{true, true, false},
};

PixelSize fitted(PixelSize size) {
    const double scale = std::min(1.0, static_cast<double>(kLargestPhotoSide) / std::max(size.width, size.height));
    const auto scaled = [scale](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return {scaled(size.width), scaled(size.height)};
}

Image upright(const Image& stored, Orientation orientation) {
    const auto [width, height] = stored.size();
    Image turned(orientation.isSideways ? PixelSize{height, width} : stored.size());
    auto pixel = turned.pixels().begin();
    for (int y = 0; y < turned.size().height; ++y) {
        for (int x = 0; x < turned.size().width; ++x) {
            const auto [column, row] = orientation.isSideways ? std::pair(y, x) : std::pair(x, y);
            *pixel++ = stored.at(orientation.reversesColumns ? width - 1 - column : column,
                                 orientation.reversesRows ? height - 1 - row : row);
        }
    }
    return turned;
}

std::optional<Image> nextPhotoOf(MediaTrack& track) {
    if (!track.advanceOnePicture()) return std::nullopt;
    Image stored(fitted(track.pictureSize()));
    if (!track.paint(stored)) return std::nullopt;
    for (Color& pixel : stored.pixels()) pixel = pixel.premultiplied();

    const int code = track.exifOrientation();
    return code > 1 && code <= std::ssize(kOrientations) ? upright(stored, kOrientations[code - 1]) : stored;
}

/// Left to guess, the decoder would also take videos, and play lists that name other files.
const char* formatOf(const std::string& path) {
    static constexpr std::array<std::pair<std::string_view, const char*>, 7> kSignatures{{
        {"\xFF\xD8\xFF", "jpeg_pipe"},
        {"\x89PNG", "png_pipe"},
        {"RIFF", "webp_pipe"},
        {"GIF8", "gif"},
        {"BM", "bmp_pipe"},
        {"II*", "tiff_pipe"},
        {"MM", "tiff_pipe"},
    }};

    std::string start(4, '\0');
    std::error_code unreadable;
    if (std::filesystem::is_regular_file(path, unreadable)) std::ifstream(path).read(start.data(), std::ssize(start));
    for (const auto& [signature, format] : kSignatures) {
        if (start.starts_with(signature)) return format;
    }
    return nullptr;
}

}  // namespace

std::optional<Image> readPhoto(const std::string& path) {
    const char* format = formatOf(path);
    const auto track = format ? MediaTrack::openStill(path, format) : nullptr;
    return track ? nextPhotoOf(*track) : std::nullopt;
}

std::optional<Image> takePhoto() {
    constexpr int kMostDevices = 64;
    constexpr int kFramesToFindTheExposure = 10;

    // Numbers are left free by unplugged devices, and taken by some that give no picture.
    for (int number = 0; number < kMostDevices; ++number) {
        const auto camera = MediaTrack::openCamera(fmt::format("/dev/video{}", number));
        if (!camera) continue;
        for (int frame = 0; frame < kFramesToFindTheExposure; ++frame) camera->advanceOnePicture();
        return nextPhotoOf(*camera);
    }
    return std::nullopt;
}

}  // namespace host
