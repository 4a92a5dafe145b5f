#include "Photo/WebpPhoto.h"

#include <memory>
#include <vector>

#include <webp/decode.h>
#include <webp/demux.h>

#include "Photo/Decoding.h"

namespace host {
namespace {

using namespace engine;

/// Besides the photo, a lossless picture is decoded whole at four bytes a pixel, and a lossy one keeps the whole of its
/// alpha at a byte a pixel; the rest are a few rows.
std::int64_t decodingBytes(const WebPBitstreamFeatures& features) {
    constexpr int kLossless = 2;
    const std::int64_t pixels = std::int64_t{features.width} * features.height;
    if (features.format == kLossless) return pixels * 4;
    return features.has_alpha ? pixels : 0;
}

/// A still picture, decoded straight into its photo.
std::variant<Image, Refusal> readStillWebp(const WebPIterator& frame, std::int64_t fileBytes) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(frame.fragment.bytes, frame.fragment.size, &config.input) != VP8_STATUS_OK) {
        return Refusal::NoPicture;
    }
    const PixelSize size{config.input.width, config.input.height};
    if (isTooLarge(size, kStillLimits, [&] { return fileBytes + decodingBytes(config.input); })) {
        return Refusal::TooLarge;
    }

    Image photo(fitted(size));
    config.options.use_scaling = photo.size() != size;
    config.options.scaled_width = photo.size().width;
    config.options.scaled_height = photo.size().height;
    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(photo.pixels().data());
    config.output.u.RGBA.stride = photo.size().width * static_cast<int>(sizeof(Color));
    config.output.u.RGBA.size = photo.pixels().size_bytes();
    const bool isDecoded = WebPDecode(frame.fragment.bytes, frame.fragment.size, &config) == VP8_STATUS_OK;
    WebPFreeDecBuffer(&config.output);
    if (!isDecoded) return Refusal::NoPicture;
    return photo;
}

/// The first frame of an animation as it is shown: at its place on the canvas, which is clear where it does not reach.
/// The animation decoder keeps the canvas twice at four bytes a pixel, the frame drawn and the one before it.
std::variant<Image, Refusal> readFirstFrame(const WebPData& data, const WebPDemuxer& demuxer, const WebPIterator& frame,
                                            std::int64_t fileBytes) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(frame.fragment.bytes, frame.fragment.size, &features) != VP8_STATUS_OK) {
        return Refusal::NoPicture;
    }
    const PixelSize canvas{static_cast<int>(WebPDemuxGetI(&demuxer, WEBP_FF_CANVAS_WIDTH)),
                           static_cast<int>(WebPDemuxGetI(&demuxer, WEBP_FF_CANVAS_HEIGHT))};
    if (isTooLarge(canvas, kStillLimits, [&] {
            return fileBytes + std::int64_t{canvas.width} * canvas.height * 4 * 2 + decodingBytes(features);
        })) {
        return Refusal::TooLarge;
    }

    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options)) return Refusal::NoPicture;
    options.color_mode = MODE_rgbA;
    const std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)> decoder(
        WebPAnimDecoderNew(&data, &options), WebPAnimDecoderDelete);
    std::uint8_t* pixels = nullptr;
    int timestamp = 0;
    if (!decoder || !WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp)) return Refusal::NoPicture;

    Shrinker shrinker(canvas, fitted(canvas));
    const std::size_t rowBytes = static_cast<std::size_t>(canvas.width) * 4;
    for (int row = 0; row < canvas.height; ++row) shrinker.add(pixels + rowBytes * row, true);
    return shrinker.take();
}

}  // namespace

std::variant<Image, Refusal> readWebp(std::FILE* file, std::int64_t fileBytes) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(fileBytes));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::rewind(file);
    const WebPData data{bytes.data(), bytes.size()};
    const std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)> demuxer(WebPDemux(&data), WebPDemuxDelete);
    WebPIterator frame{};
    if (!demuxer || !WebPDemuxGetFrame(demuxer.get(), 1, &frame)) return Refusal::NoPicture;
    const std::unique_ptr<WebPIterator, decltype(&WebPDemuxReleaseIterator)> release(&frame, WebPDemuxReleaseIterator);
    if ((WebPDemuxGetI(demuxer.get(), WEBP_FF_FORMAT_FLAGS) & ANIMATION_FLAG) != 0) {
        return readFirstFrame(data, *demuxer, frame, fileBytes);
    }
    return readStillWebp(frame, fileBytes);
}

}  // namespace host
