#include "Photo/Photo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include <fmt/core.h>
#include <sys/stat.h>

#include "Core/Files.h"
#include "Media/MediaTrack.h"
#include "Photo/Decoding.h"
#include "Photo/JpegPhoto.h"
#include "Photo/PictureHeader.h"
#include "Photo/PngPhoto.h"
#include "Photo/TiffPhoto.h"
#include "Photo/WebpPhoto.h"

namespace host {
namespace {

using namespace engine;

constexpr off_t kLargestFileToDecode = off_t{200} << 20;
/// The JPEG decoder can halve a picture's sides up to three times as it goes.
constexpr int kMostHalvings = 3;

/// `whole` is the size of the picture as it is stored, when it is decoded at a smaller one.
std::optional<Image> nextPhotoOf(MediaTrack& track, std::optional<PixelSize> whole = std::nullopt) {
    if (!track.advanceOnePicture()) return std::nullopt;
    Image stored(fitted(whole.value_or(track.pictureSize())));
    if (!track.paint(stored)) return std::nullopt;
    for (Color& pixel : stored.pixels()) pixel = pixel.premultiplied();

    return upright(std::move(stored), track.exifOrientation());
}

/// Left to guess, the decoder would also take videos, and play lists that name other files.
const char* formatOf(std::FILE* file) {
    static constexpr std::array<std::pair<std::string_view, const char*>, 8> kSignatures{{
        {"\xFF\xD8\xFF", "jpeg_pipe"},
        {"\x89PNG", "png_pipe"},
        {"RIFF", "webp_pipe"},
        {"GIF8", "gif"},
        {"BM", "bmp_pipe"},
        {"II*", "tiff_pipe"},
        {"II+", "tiff_pipe"},  // BigTIFF
        {"MM", "tiff_pipe"},
    }};

    std::string start(4, '\0');
    start.resize(std::fread(start.data(), 1, start.size(), file));
    std::rewind(file);
    for (const auto& [signature, format] : kSignatures) {
        if (start.starts_with(signature)) return format;
    }
    return nullptr;
}

std::int64_t halved(std::int64_t side, int halvings) {
    return (side + (std::int64_t{1} << halvings) - 1) >> halvings;
}

/// How often the sides of this JPEG can be halved as it is decoded, and still give its photo every pixel.
int halvingsFor(const JpegFrame& frame) {
    // Those go to the other decoder, which gives samples deeper than 8 bits the wrong colours when it halves them, and
    // cannot halve a lossless picture at all.
    if (frame.precision > 8 || frame.isLossless) return 0;
    const int longer = std::max(frame.size.width, frame.size.height);
    int halvings = 0;
    while (halvings < kMostHalvings && halved(longer, halvings + 1) >= kLargestPhotoSide) ++halvings;
    return halvings;
}

/// What decoding a picture of this frame takes, with its sides halved so often: its planes of samples, and, when it
/// comes in several scans, every coefficient of the whole picture besides.
std::int64_t decodingBytes(const JpegFrame& frame, int halvings) {
    const auto [width, height] = frame.size;
    const int most = std::ranges::max(frame.sampling, {}, [](const auto& factors) { return factors.first; }).first;
    const int highest = std::ranges::max(frame.sampling, {}, [](const auto& factors) { return factors.second; }).second;
    const int sampleBytes = frame.precision > 8 ? 2 : 1;  // the decoder keeps deeper samples in two bytes
    std::int64_t total = 0;
    for (const auto& [across, down] : frame.sampling) {
        const std::int64_t columns = (std::int64_t{width} * across + most - 1) / most;
        const std::int64_t rows = (std::int64_t{height} * down + highest - 1) / highest;
        total += halved(columns, halvings) * halved(rows, halvings) * sampleBytes;
        // Two bytes a coefficient, 64 of them in each block of 8 x 8.
        if (frame.isProgressive) total += (columns + 7) / 8 * ((rows + 7) / 8) * 64 * 2;
    }
    return total;
}

/// What decoding a JPEG with its sides halved so often takes at most, for the largest frame header in it. The decoder
/// looks for markers byte by byte, past stray bytes and within segments that it reads only in part, and takes every
/// frame header that it meets, so any place where one may begin counts. None when the file cannot be read through.
std::optional<std::int64_t> jpegDecodingBytes(std::FILE* file, int halvings) {
    // Baseline, extended, in several scans, lossless, and the decoder's other lossless kind.
    const auto isDecodedFrame = [](std::uint8_t code) {
        return (code >= 0xC0 && code <= 0xC3) || code == 0xC9 || code == 0xCA || code == 0xF7;
    };
    // A marker and a frame header of four components, the most that the decoder takes.
    constexpr std::size_t kLongestHeader = 2 + 8 + 3 * 4;

    std::vector<std::uint8_t> bytes(std::size_t{1} << 16);
    std::int64_t largest = 0;
    for (std::size_t kept = 0;;) {
        const std::size_t size = kept + std::fread(bytes.data() + kept, 1, bytes.size() - kept, file);
        const bool isAll = size < bytes.size();
        // A header that may begin in the last bytes is looked for again with the bytes that follow them.
        const std::size_t scanned = isAll ? size : size - kLongestHeader + 1;
        const std::uint8_t* const end = bytes.data() + scanned;
        for (const auto* mark = bytes.data();
             (mark = static_cast<const std::uint8_t*>(std::memchr(mark, 0xFF, end - mark))) != nullptr; ++mark) {
            const auto at = static_cast<std::size_t>(mark - bytes.data());
            if (at + 1 == size || !isDecodedFrame(bytes[at + 1])) continue;
            const auto header = std::span(bytes).subspan(at + 2, std::min(size, at + kLongestHeader) - at - 2);
            const auto frame = parseJpegFrame(bytes[at + 1], header);
            if (frame) largest = std::max(largest, decodingBytes(*frame, halvings));
        }
        if (isAll) break;
        kept = size - scanned;
        std::copy(bytes.begin() + scanned, bytes.begin() + size, bytes.begin());
    }
    const bool isRead = !std::ferror(file);
    std::rewind(file);
    return isRead ? std::optional(largest) : std::nullopt;
}

/// The decoder opens the file that was found to be a picture, whatever lies under its name by now.
std::variant<Image, Refusal> decodeStill(std::FILE* file, const char* format, MediaTrack::StillDecoding decoding = {},
                                         std::optional<PixelSize> whole = std::nullopt) {
    const auto track = MediaTrack::openStill(fmt::format("/proc/self/fd/{}", fileno(file)), format, decoding);
    auto photo = track ? nextPhotoOf(*track, whole) : std::nullopt;
    if (!photo) return Refusal::NoPicture;
    return std::move(*photo);
}

/// A JPEG is decoded at the smallest size that its photo needs, and refused when even that would take too much.
std::variant<Image, Refusal> readJpeg(std::FILE* file, off_t fileBytes) {
    constexpr long kStartMarker = 2;
    std::fseek(file, kStartMarker, SEEK_SET);
    const auto frame = readJpegFrame(file);
    std::rewind(file);
    if (frame && isTooLarge(frame->size, kJpegLimits)) return Refusal::TooLarge;
    // When its segments cannot be walked to a frame header, the picture's size is unknown, and it is decoded whole.
    const int halvings = frame ? halvingsFor(*frame) : 0;
    // libjpeg reads the file a little at a time, and takes every JPEG of 8-bit samples that is not lossless, keeping
    // no more of its markers than one EXIF block. The other decoder reads the file in whole, and holds it twice over
    // while it does.
    const bool isReadInRows = frame && frame->precision == 8 && !frame->isLossless;
    if (!isReadInRows && fileBytes > kLargestFileToDecode) return Refusal::TooLarge;
    const auto decoding = jpegDecodingBytes(file, halvings);
    if (!decoding) return Refusal::NoPicture;
    const std::int64_t held = *decoding + (isReadInRows ? kMostJpegMarkerBytes : 2 * std::int64_t{fileBytes});
    if (isTooLarge(frame ? frame->size : PixelSize{}, kJpegLimits, [held] { return held; })) return Refusal::TooLarge;
    if (isReadInRows) return readJpegRows(file, frame->size, halvings);
    // It rounds its rows up as it counts them.
    const std::int64_t mostPixels = frame ? MediaTrack::decodedPixels(frame->size) : kJpegLimits.pixels;
    return decodeStill(file, "jpeg_pipe", {.halvings = halvings, .mostPixels = mostPixels},
                       frame ? std::optional(frame->size) : std::nullopt);
}

/// Any other picture is known from its header to be too large, and its decoder is held to the size that it gives.
std::variant<Image, Refusal> readStill(std::FILE* file, const char* format) {
    const auto size = sizeInHeader(file, format);
    if (!size) return decodeStill(file, format);
    if (isTooLarge(*size, kStillLimits)) return Refusal::TooLarge;
    return decodeStill(file, format, {.mostPixels = MediaTrack::decodedPixels(*size)});
}

}  // namespace

std::variant<Image, Refusal> readPhoto(const std::string& path) {
    // The user may have picked a pipe, a device or a folder.
    std::string fault;
    const Files::OpenFile file = Files::openFile(path, fault);
    const char* format = file ? formatOf(file.get()) : nullptr;
    if (format == nullptr) return Refusal::NoPicture;
    if (std::string_view(format) == "png_pipe") return readPng(file.get());
    struct stat status {};
    if (fstat(fileno(file.get()), &status) != 0) return Refusal::NoPicture;
    if (std::string_view(format) == "jpeg_pipe") return readJpeg(file.get(), status.st_size);
    if (std::string_view(format) == "tiff_pipe") return readTiff(file.get(), status.st_size);
    // The other decoders are handed the whole file at once, besides the pixels they make of it.
    if (status.st_size > kLargestFileToDecode) return Refusal::TooLarge;
    if (std::string_view(format) == "webp_pipe") return readWebp(file.get(), status.st_size);
    return readStill(file.get(), format);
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
