#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Render/Image.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace engine {

/// The pictures or the sound of a video file, decoded one frame after another.
class MediaTrack {
public:
    enum class Kind { Pictures, Sound };

    /// Null when the file cannot be read, or has no such track.
    static std::unique_ptr<MediaTrack> open(const std::string& path, Kind kind);

    /// In seconds.
    double length() const;

    /// All the rest of a sound track, in the form that `Audio::playSamples` takes.
    std::vector<std::int16_t> readSamples();

    PixelSize pictureSize() const;
    /// Moves forward to the picture that shows at this time, and answers whether that is a new one.
    bool advanceTo(double seconds);
    /// Paints the picture last moved to over an image of `pictureSize()`.
    void paint(Image& image);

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

    bool openDecoder(Kind kind);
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
    Owned<SwsContext> converter_;
};

}  // namespace engine
