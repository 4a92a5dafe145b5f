/*
 * Loads a WAV file through SDL and turns it into mono floats. The file's sample format picks the
 * type, the zero level and the scale with which one shared template mixes the channels.
 */
#include "Station/Recording.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace host {
namespace {

/// The mean of each frame's channels, where `silence` becomes 0 and `silence + fullScale` becomes 1.
template <class Sample>
std::vector<float> mixedDown(std::span<const Uint8> bytes, int channels, float silence, float fullScale) {
    // The frames start at 0, as the sums below need, and the division leaves out an incomplete
    // last frame.
    std::vector<float> mono(bytes.size() / sizeof(Sample) / channels);
    const Uint8* next = bytes.data();
    for (float& frame : mono) {
        for (int channel = 0; channel < channels; ++channel, next += sizeof(Sample)) {
            Sample sample;
            // Copied bytewise, since the buffer is not known to be aligned for `Sample`.
            std::memcpy(&sample, next, sizeof sample);
            // Dividing by the channel count keeps the mix within full scale: 16-bit stereo samples
            // 16384 and 0 give 0.25.
            frame += (static_cast<float>(sample) - silence) / (fullScale * channels);
        }
    }
    return mono;
}

std::runtime_error unreadable(const std::string& path, std::string_view reason) {
    return std::runtime_error(fmt::format("cannot read {} as a WAV file: {}", path, reason));
}

}  // namespace

Recording readWav(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    // SDL closes the file even when loading fails, so it must not be closed here again.
    if (!file || !SDL_LoadWAV_RW(file, /*freesrc=*/1, &spec, &data, &size)) throw unreadable(path, SDL_GetError());
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

    const std::span bytes(data, size);
    switch (spec.format) {  // 24-bit samples arrive widened to 32
        // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 255 becomes 127/128.
        case AUDIO_U8: return {spec.freq, mixedDown<std::uint8_t>(bytes, spec.channels, 0x1p7f, 0x1p7f)};
        case AUDIO_S16SYS: return {spec.freq, mixedDown<std::int16_t>(bytes, spec.channels, 0, 0x1p15f)};
        case AUDIO_S32SYS: return {spec.freq, mixedDown<std::int32_t>(bytes, spec.channels, 0, 0x1p31f)};
        case AUDIO_F32SYS: return {spec.freq, mixedDown<float>(bytes, spec.channels, 0, 1)};
        default: throw unreadable(path, "its samples are of an unknown kind");
    }
}

}  // namespace host
