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

}  // namespace host
