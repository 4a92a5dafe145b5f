/*
 * Opens a file or camera through FFmpeg, picks its best picture or sound stream, and decodes it
 * frame by frame. Each frame lands in `upcoming_`, and `hasUpcoming_` tells whether that one is
 * still unused. Moving forward swaps it into `current_`, which `paint` and `exifOrientation` read,
 * so one of the advance methods must have answered true before them. Sound skips that step:
 * `readSamples` drains the whole track through a resampler.
 */
#include "Media/MediaTrack.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "Media/Audio.h"

namespace engine {
namespace {

/// When the wanted picture is further ahead than this many seconds, seeking is cheaper than decoding up to it.
constexpr double kLongestCatchUp = 1;

struct ReleaseResampler {
    // `swr_free` wants the address of a pointer so that it can clear it; clearing this local copy
    // is enough.
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

std::unique_ptr<SwrContext, ReleaseResampler> resamplerFor(AVCodecContext& decoder) {
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, Audio::kChannels);
    SwrContext* made = nullptr;
    swr_alloc_set_opts2(&made, &layout, AV_SAMPLE_FMT_S16, Audio::kSampleRate, &decoder.ch_layout, decoder.sample_fmt,
                        decoder.sample_rate, 0, nullptr);
    std::unique_ptr<SwrContext, ReleaseResampler> resampler(made);
    // Null tells the caller that this form of sound cannot be converted.
    if (resampler && swr_init(made) < 0) resampler.reset();
    return resampler;
}

void appendSamples(SwrContext& resampler, const AVFrame& frame, std::vector<std::int16_t>& samples) {
    const std::size_t start = samples.size();
    // An upper bound per channel, including what the resampler holds back. The vector grows by
    // that much and is then cut to what was written: 1024 samples at 22050 Hz become about 2048
    // per channel, or 4096 values.
    const int room = std::max(swr_get_out_samples(&resampler, frame.nb_samples), 0);
    samples.resize(start + static_cast<std::size_t>(room) * Audio::kChannels);

    auto* target = reinterpret_cast<std::uint8_t*>(samples.data() + start);
    const int written =
        swr_convert(&resampler, &target, room, const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    // A failed conversion is negative and counts as nothing written, so the track goes on without
    // that frame.
    samples.resize(start + static_cast<std::size_t>(std::max(written, 0)) * Audio::kChannels);
}

/// A video's index may come first, and then promises frames that the file no longer holds.
bool isCutOff(AVFormatContext& file, AVStream& stream) {
    const AVIndexEntry* last = avformat_index_get_entry(&stream, avformat_index_get_entries_count(&stream) - 1);
    // An entry of 200 bytes at position 900 ends at 1100, so a file of 1000 bytes is cut off.
    // Without an index `last` is null and the file passes.
    return last && last->pos + last->size > avio_size(file.pb);
}

/// The device library brings over a hundred others with it, which would slow every start down for a rare photo.
const AVInputFormat* loadCameraFormat() {
    // The major version is the one of the headers compiled against, so that the function fits its
    // declared type. The library is never closed, because the registered formats live inside it.
    void* library = dlopen("libavdevice.so." AV_STRINGIFY(LIBAVDEVICE_VERSION_MAJOR), RTLD_NOW);
    void* registerAll = library ? dlsym(library, "avdevice_register_all") : nullptr;
    if (registerAll) reinterpret_cast<decltype(&avdevice_register_all)>(registerAll)();
    return av_find_input_format("video4linux2");
}

}  // namespace

void MediaTrack::Release::operator()(AVFormatContext* file) const {
    // This also frees the file's streams, so `stream_` is valid only as long as `file_`.
    avformat_close_input(&file);
}

void MediaTrack::Release::operator()(AVCodecContext* decoder) const {
    avcodec_free_context(&decoder);
}

void MediaTrack::Release::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

void MediaTrack::Release::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void MediaTrack::Release::operator()(SwsContext* converter) const {
    sws_freeContext(converter);
}

std::unique_ptr<MediaTrack> MediaTrack::open(const std::string& path, Kind kind) {
    // The prefix keeps a path with a colon in it from being read as a protocol.
    return openAddress("file:" + path, nullptr, kind, {});
}

std::unique_ptr<MediaTrack> MediaTrack::openStill(const std::string& path, const char* format, StillDecoding decoding) {
    const AVInputFormat* known = av_find_input_format(format);
    auto track = known ? openAddress("file:" + path, known, Kind::Pictures, decoding) : nullptr;
    if (track) track->isStill_ = true;
    return track;
}

std::int64_t MediaTrack::decodedPixels(PixelSize size) {
    constexpr std::int64_t kRowAlignment = 64;
    // Rounds up by whole steps: a width of 100 gives 163 / 64 = 2 steps, or 128, and with a height
    // of 50 that is 6400. The 64-bit constant keeps the product from overflowing an int.
    return (size.width + kRowAlignment - 1) / kRowAlignment * kRowAlignment * size.height;
}

std::unique_ptr<MediaTrack> MediaTrack::openCamera(const std::string& device) {
    // Looked up once per run; a failure is remembered too.
    static const AVInputFormat* const format = loadCameraFormat();
    return format ? openAddress(device, format, Kind::Pictures, {}) : nullptr;
}

std::unique_ptr<MediaTrack> MediaTrack::openAddress(const std::string& address, const AVInputFormat* format, Kind kind,
                                                    StillDecoding decoding) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* file = nullptr;
    // On failure FFmpeg frees what it had allocated, so there is nothing to release.
    if (avformat_open_input(&file, address.c_str(), format, nullptr) < 0) return nullptr;

    auto track = std::make_unique<MediaTrack>();
    track->file_.reset(file);
    // Has to be known before `openDecoder`, which sets stills and cameras up differently.
    track->isPhoto_ = format != nullptr;
    if (!track->openDecoder(kind, decoding)) return nullptr;
    return track;
}

bool MediaTrack::openDecoder(Kind kind, StillDecoding decoding) {
    const AVCodec* codec = nullptr;
    const AVMediaType type = kind == Kind::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    const int index = av_find_best_stream(file_.get(), type, -1, -1, &codec, 0);
    // The index is also negative when the stream has no decoder, so `codec` is set from here on.
    if (index < 0 || isCutOff(*file_, *file_->streams[index])) return false;

    stream_ = file_->streams[index];
    decoder_.reset(avcodec_alloc_context3(codec));
    // Made strict, the TIFF decoder would refuse every tag that it does not know.
    if (isPhoto_ && codec->id != AV_CODEC_ID_TIFF) decoder_->err_recognition = AV_EF_EXPLODE;
    if (isPhoto_) {
        // Both limits must be in place before the decoder is opened. A format that cannot halve
        // has a `max_lowres` of 0 and decodes at full size, whatever was asked for.
        decoder_->max_pixels = decoding.mostPixels;
        decoder_->lowres = std::min(decoding.halvings, static_cast<int>(codec->max_lowres));
    }
    packet_.reset(av_packet_alloc());
    current_.reset(av_frame_alloc());
    upcoming_.reset(av_frame_alloc());
    return avcodec_parameters_to_context(decoder_.get(), stream_->codecpar) >= 0 &&
           avcodec_open2(decoder_.get(), codec, nullptr) >= 0;
}

double MediaTrack::length() const {
    // An unknown duration is a negative number in FFmpeg and becomes 0. A known one is in ticks:
    // 90000 of 1/90000 s are 1 second.
    return static_cast<double>(std::max<std::int64_t>(stream_->duration, 0)) * av_q2d(stream_->time_base);
}

double MediaTrack::timeOf(const AVFrame& frame) const {
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream_->time_base);
}

bool MediaTrack::decodeFrame() {
    // The decoder answers EAGAIN until it has been fed enough packets for a frame. The loop ends
    // because at the end of the file `feedDecoder` starts draining, after which the decoder gives
    // its last frames and then reports the end. Any other error also ends the track.
    int result = 0;
    while ((result = avcodec_receive_frame(decoder_.get(), upcoming_.get())) == AVERROR(EAGAIN)) feedDecoder();
    return hasUpcoming_ = result >= 0;
}

void MediaTrack::feedDecoder() {
    // Any failure to read counts as the end of the file.
    if (av_read_frame(file_.get(), packet_.get()) < 0) {
        avcodec_send_packet(decoder_.get(), nullptr);  // asks for the frames that it still holds
        return;
    }
    // A damaged packet is refused, and the track goes on with the next.
    if (packet_->stream_index == stream_->index) avcodec_send_packet(decoder_.get(), packet_.get());
    // The one packet is used again for the next read, so its data is let go each time, also when
    // it belonged to another stream.
    av_packet_unref(packet_.get());
}

std::vector<std::int16_t> MediaTrack::readSamples() {
    std::vector<std::int16_t> samples;
    // Only a decoded frame tells the true form of the sound.
    if (!decodeFrame()) return samples;
    const auto resampler = resamplerFor(*decoder_);
    // The first frame is already waiting in `upcoming_`, so each round appends before it decodes
    // the next.
    for (; resampler && hasUpcoming_; decodeFrame()) appendSamples(*resampler, *upcoming_, samples);
    return samples;
}

PixelSize MediaTrack::pictureSize() const {
    return {decoder_->width, decoder_->height};
}

bool MediaTrack::advanceTo(double seconds) {
    // At the end of the track this answers false, and `current_` keeps the last picture.
    if (!hasUpcoming_ && !decodeFrame()) return false;
    // With 10 s wanted and the next picture at 2 s, the gap of 8 s is worth a seek. It lands on a
    // key frame at or before the wanted time, and the loop below decodes the rest. If seeking
    // fails, the loop covers the whole gap.
    if (seconds - timeOf(*upcoming_) > kLongestCatchUp) {
        const auto timestamp = static_cast<std::int64_t>(seconds / av_q2d(stream_->time_base));
        if (av_seek_frame(file_.get(), stream_->index, timestamp, AVSEEK_FLAG_BACKWARD) >= 0) {
            // The decoder still holds frames from the old position, which would otherwise come out
            // first.
            avcodec_flush_buffers(decoder_.get());
            decodeFrame();
        }
    }

    bool isNew = false;
    // Stops at the first picture that is still to come. With pictures every 0.04 s and 0.1 s
    // wanted, 0.08 becomes current and 0.12 waits; asking for 0.11 next answers false. The swap
    // hands the old frame back as the buffer for the next one.
    for (; hasUpcoming_ && timeOf(*upcoming_) <= seconds; decodeFrame()) {
        std::swap(current_, upcoming_);
        isNew = true;
    }
    return isNew;
}

bool MediaTrack::advanceOnePicture() {
    if (!hasUpcoming_ && !decodeFrame()) return false;
    std::swap(current_, upcoming_);
    // `upcoming_` now holds the previous picture, which must not be taken for a new one.
    hasUpcoming_ = false;
    return true;
}

int MediaTrack::exifOrientation() const {
    const AVDictionaryEntry* entry = av_dict_get(current_->metadata, "Orientation", nullptr, 0);
    return entry ? std::atoi(entry->value) : 0;
}

bool MediaTrack::paint(Image& image) {
    // The quick way leaves the last columns out unless the width is a multiple of eight.
    const int method = isPhoto_ ? SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT : SWS_BILINEAR;
    const auto [width, height] = image.size();
    // Ownership is given up for the call: FFmpeg hands back the same converter if nothing changed,
    // and otherwise frees it and makes another.
    converter_.reset(sws_getCachedContext(converter_.release(), current_->width, current_->height,
                                          static_cast<AVPixelFormat>(current_->format), width, height, AV_PIX_FMT_RGBA,
                                          method, nullptr, nullptr, nullptr));
    if (!converter_) return false;

    const int* colorSpace = sws_getCoefficients(current_->colorspace);
    // One in 16.16 fixed point, for contrast and saturation; the brightness is 0.
    constexpr int kUnchanged = 1 << 16;
    // Left unsaid, swscale would take the samples of most pictures to run from 16 to 235, and clip their ends.
    const bool isFullRange =
        current_->color_range == AVCOL_RANGE_UNSPECIFIED ? isStill_ : current_->color_range == AVCOL_RANGE_JPEG;
    sws_setColorspaceDetails(converter_.get(), colorSpace, isFullRange ? 1 : 0, colorSpace, 1, 0, kUnchanged,
                             kUnchanged);

    // RGBA is packed into a single plane, so the other three stay null. The rows go straight into
    // the image, with no padding between them.
    const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(image.pixels().data())};
    const std::array<int, 4> strides{width * static_cast<int>(sizeof(Color))};
    return sws_scale(converter_.get(), current_->data, current_->linesize, 0, current_->height, planes.data(),
                     strides.data()) > 0;
}

}  // namespace engine
