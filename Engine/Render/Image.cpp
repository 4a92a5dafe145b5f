#include "Render/Image.h"

#include <algorithm>
#include <array>
#include <memory>

#include <SDL_image.h>

#include "Core/Files.h"
#include "Core/Log.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPngStart = 0x8950;
constexpr int kJpegStart = 0xFFD8;
constexpr int kJpegEnd = 0xFFD9;

int readBigEndian(std::FILE* file, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<unsigned char>(std::fgetc(file));
    return static_cast<int>(value);
}

PixelSize measurePng(std::FILE* file) {
    constexpr int kSizeOffset = 16;
    std::fseek(file, kSizeOffset, SEEK_SET);
    const int width = readBigEndian(file, 4);
    return {width, readBigEndian(file, 4)};
}

PixelSize measureJpeg(std::FILE* file) {
    const auto frame = readJpegFrame(file);
    return frame ? frame->size : PixelSize{};
}

std::optional<PixelSize> measureOpen(std::FILE* file) {
    const int start = readBigEndian(file, 2);
    const PixelSize size = start == kPngStart    ? measurePng(file)
                           : start == kJpegStart ? measureJpeg(file)
                                                 : PixelSize{};

    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (std::ferror(file) || std::feof(file) || shorter <= 0 || longer > Image::kLargestSide) return std::nullopt;
    return size;
}

/// The JPEG decoder would fill in what is missing with grey, and report nothing.
bool isCutOffJpeg(std::FILE* file) {
    std::rewind(file);
    if (readBigEndian(file, 2) != kJpegStart) return false;
    return std::fseek(file, -2, SEEK_END) != 0 || readBigEndian(file, 2) != kJpegEnd;
}

/// A picture is the user's as much as an asset is, and may be a pipe, a device or a folder.
Files::OpenFile openPicture(const std::string& path) {
    std::string fault;
    return Files::openFile(path, fault);
}

}  // namespace

std::optional<JpegFrame> readJpegFrame(std::FILE* file) {
    // Room for a frame header of as many components as it may have.
    std::array<std::uint8_t, 8 + 3 * 255> segment{};
    for (int marker = std::fgetc(file); marker == 0xFF; marker = std::fgetc(file)) {
        while (marker == 0xFF) marker = std::fgetc(file);  // padding
        // These stand alone; a scan or the end comes only after a frame header.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        if (marker == EOF || marker == 0xD9 || marker == 0xDA) break;
        if (std::fread(segment.data(), 1, 2, file) != 2) break;
        const int length = segment[0] << 8 | segment[1];
        if (length < 2) break;
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!startsFrame) {
            if (std::fseek(file, length - 2, SEEK_CUR) != 0) break;
            continue;
        }
        const auto rest = static_cast<std::size_t>(length - 2);
        if (rest > segment.size() - 2 || std::fread(segment.data() + 2, 1, rest, file) != rest) break;
        return parseJpegFrame(marker, std::span(segment).first(length));
    }
    return std::nullopt;
}

std::optional<JpegFrame> parseJpegFrame(int marker, std::span<const std::uint8_t> header) {
    // The length, the sample precision, the height, the width and the number of components; then three bytes for each.
    constexpr std::size_t kFixedPart = 8;
    if (header.size() < kFixedPart) return std::nullopt;
    const auto number = [header](std::size_t at) { return header[at] << 8 | header[at + 1]; };
    const std::size_t length = number(0);
    const std::size_t components = header[7];
    if (components == 0 || length != kFixedPart + 3 * components || header.size() < length) return std::nullopt;

    JpegFrame frame{.size = {number(5), number(3)},
                    .isProgressive = (marker & 0x3) == 0x2,
                    .precision = header[2],
                    .isLossless = (marker & 0x3) == 0x3};
    // Each component's number, its sampling factors across and down, and its quantisation table.
    for (std::size_t factors = kFixedPart + 1; factors < length; factors += 3) {
        frame.sampling.emplace_back(std::max(1, header[factors] >> 4), std::max(1, header[factors] & 0xF));
    }
    return frame;
}

namespace {

/// A surface that shares the pixels it is given.
Surface surfaceOver(std::span<Color> pixels, PixelSize size) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.width, size.height, 32,
                                               size.width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32),
            &SDL_FreeSurface};
}

Color straightened(Color pixel) {
    if (pixel.alpha == kOpaque || pixel.alpha == kTransparent) return pixel;
    const auto divide = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.alpha / 2) / pixel.alpha));
    };
    return {divide(pixel.red), divide(pixel.green), divide(pixel.blue), pixel.alpha};
}

/// SDL keeps an error text for each thread, and frees it by itself only for the threads that it has started.
struct ThreadCleanup {
    ~ThreadCleanup() { SDL_TLSCleanup(); }
};

void cleanUpAfterThread() {
    thread_local const ThreadCleanup cleanup;
}

}  // namespace

Image::Image(PixelSize size)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height, Color{0, 0, 0, kTransparent}) {}

std::optional<PixelSize> Image::measure(const std::string& path) {
    const Files::OpenFile file = openPicture(path);
    return file ? measureOpen(file.get()) : std::nullopt;
}

std::optional<Image> Image::load(const std::string& path) {
    Files::OpenFile file = openPicture(path);
    if (!file || !measureOpen(file.get()) || isCutOffJpeg(file.get())) return std::nullopt;
    std::rewind(file.get());
    cleanUpAfterThread();
    const Surface decoded(IMG_Load_RW(SDL_RWFromFP(file.release(), SDL_TRUE), /*freesrc=*/1), &SDL_FreeSurface);
    if (!decoded) return std::nullopt;

    Image image({decoded->w, decoded->h});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image.pixels_, image.size_).get(), nullptr) != 0) {
        return std::nullopt;
    }
    for (Color& pixel : image.pixels_) {
        if (pixel.alpha != kOpaque) pixel = pixel.premultiplied();
    }
    return image;
}

bool Image::savePng(const std::string& name) const {
    std::vector<Color> straight(pixels_.size());
    std::ranges::transform(pixels_, straight.begin(), straightened);

    // Encoded in memory, because SDL_image does not notice a write that fails. Even noise fits in this much.
    std::string encoded(straight.size() * (sizeof(Color) + 1) + 1024, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())), &SDL_RWclose);
    cleanUpAfterThread();
    if (IMG_SavePNG_RW(surfaceOver(straight, size_).get(), stream.get(), /*freedst=*/0) != 0) {
        logLine("Cannot encode {}: {}", name, IMG_GetError());
        return false;
    }
    encoded.resize(SDL_RWtell(stream.get()));
    return Files::instance().replaceFile(name, encoded);
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Color pixel) { return pixel.alpha == kOpaque; });
}

Image Image::halved() const {
    Image half({std::max(1, size_.width / 2), std::max(1, size_.height / 2)});
    const auto mean = [](auto channel, Color a, Color b, Color c, Color d) {
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
    };
    for (int row = 0; row < half.size_.height; ++row) {
        const int top = 2 * row;
        const int bottom = std::min(top + 1, size_.height - 1);
        for (int column = 0; column < half.size_.width; ++column) {
            const int left = 2 * column;
            const int right = std::min(left + 1, size_.width - 1);
            const Color a = at(left, top), b = at(right, top), c = at(left, bottom), d = at(right, bottom);
            half.pixels_[static_cast<std::size_t>(row) * half.size_.width + column] = {
                mean(&Color::red, a, b, c, d), mean(&Color::green, a, b, c, d), mean(&Color::blue, a, b, c, d),
                mean(&Color::alpha, a, b, c, d)};
        }
    }
    return half;
}

}  // namespace engine
