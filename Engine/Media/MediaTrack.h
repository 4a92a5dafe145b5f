#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Render/Image.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVInputFormat;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace engine {

/// The pictures or the sound of a file or a camera, decoded one frame after another.
class MediaTrack {
public:
    enum class Kind { Pictures, Sound };

    /// A still of more pixels is refused from its header: decoded, it would take gigabytes.
    static constexpr std::int64_t kMostStillPixels = 100'000'000;

    /// How a still is decoded.
    struct StillDecoding {
        /// Its sides are halved this many times, from 0 to 3, as the decoder goes, where its format allows.
        int halvings = 0;
        /// Of the picture as it is stored, before any halving.
        std::int64_t mostPixels = kMostStillPixels;
    };

    /// What a still of this size counts for against `StillDecoding::mostPixels`: the decoder rounds the width of its
    /// rows up to a multiple of 64.
    static std::int64_t decodedPixels(PixelSize size);

    /// Null when the file cannot be read, or has no such track.
    static std::unique_ptr<MediaTrack> open(const std::string& path, Kind kind);
    /// A picture file in the format that FFmpeg knows by this name. A damaged one gives no picture.
    static std::unique_ptr<MediaTrack> openStill(const std::string& path, const char* format, StillDecoding decoding);
    static std::unique_ptr<MediaTrack> openCamera(const std::string& device);

    /// In seconds.
    double length() const;

    /// All the rest of a sound track, in the form that `Audio::playSamples` takes.
    std::vector<std::int16_t> readSamples();

    /// A still or a camera may know it only after its first picture.
    PixelSize pictureSize() const;
    /// Moves forward to the picture that shows at this time, and answers whether that is a new one.
    bool advanceTo(double seconds);
    /// Answers whether there was another.
    bool advanceOnePicture();
    /// Of the picture last moved to: 1 to 8, or 0 if it has none.
    int exifOrientation() const;
    /// Stretches the picture last moved to over the image, not premultiplied, and answers whether it could.
    bool paint(Image& image);

private:
    struct Release {
        void operator()(AVFormatContext* file) const;
        void operator()(AVCodecContext* decoder) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
        void operator()(SwsContext* converter) const;
    };

    template <class T>
    using Owned = std::unique_ptr<T, Release>;

    /// Without a format it is guessed, and taken for a video's.
    static std::unique_ptr<MediaTrack> openAddress(const std::string& address, const AVInputFormat* format, Kind kind,
                                                   StillDecoding decoding);

    bool openDecoder(Kind kind, StillDecoding decoding);
    /// Fills `upcoming_`; answers false at the end of the track.
    bool decodeFrame();
    void feedDecoder();
    double timeOf(const AVFrame& frame) const;

    Owned<AVFormatContext> file_;
    AVStream* stream_ = nullptr;
    Owned<AVCodecContext> decoder_;
    Owned<AVPacket> packet_;
    Owned<AVFrame> current_;
    Owned<AVFrame> upcoming_;
    bool hasUpcoming_ = false;
    /// A photo is worth more care than a frame of a video.
    bool isPhoto_ = false;
    /// Picture files that leave the range of their samples unsaid mean the whole of it, as grey ones and TIFFs do.
    bool isStill_ = false;
    Owned<SwsContext> converter_;
};

}  // namespace engine
