// Starts the engine as the game does, then lets several threads make their first picture and sound conversions at
// the same moment, as the picture threads and the main thread do at a page's opening. Exits 0 when every one of them
// worked, and 1 when any failed.

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <SDL.h>

#include "Platform/Runtime.h"
#include "Support/TemporaryFolder.h"

namespace {

constexpr int kThreads = 4;

/// What the mixer does to each sound it reads: 16-bit samples into floats.
bool convertsSound() {
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 2, 44100, AUDIO_F32SYS, 2, 44100) < 0) {
        std::fprintf(stderr, "sound: %s\n", SDL_GetError());
        return false;
    }
    std::vector<Uint8> buffer(sizeof(Sint16) * 2 * conversion.len_mult);
    const Sint16 half = 16384;
    std::memcpy(buffer.data(), &half, sizeof half);
    std::memcpy(buffer.data() + sizeof half, &half, sizeof half);
    conversion.buf = buffer.data();
    conversion.len = static_cast<int>(sizeof(Sint16) * 2);
    float left = 0;
    if (SDL_ConvertAudio(&conversion) == 0) std::memcpy(&left, buffer.data(), sizeof left);
    if (left != 0.5f) std::fprintf(stderr, "sound: 16384 became %g\n", static_cast<double>(left));
    return left == 0.5f;
}

/// What a picture thread does to each decoded picture: its pixels into the engine's form.
bool convertsPicture() {
    Uint8 rgb[3] = {10, 20, 30};
    Uint32 rgba = 0;
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(rgb, 1, 1, 24, 3, SDL_PIXELFORMAT_RGB24);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(&rgba, 1, 1, 32, 4, SDL_PIXELFORMAT_RGBA32);
    const bool blitted = from && to && SDL_BlitSurface(from, nullptr, to, nullptr) == 0;
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    const auto* bytes = reinterpret_cast<const Uint8*>(&rgba);
    const bool isRight = blitted && bytes[0] == 10 && bytes[1] == 20 && bytes[2] == 30 && bytes[3] == 255;
    if (!isRight) std::fprintf(stderr, "picture: %s\n", SDL_GetError());
    return isRight;
}

}  // namespace

int main() {
    const testing_support::TemporaryFolder data;
    const engine::Runtime runtime({.assetDirectory = VANTOR_BUILD_DIR "/assets",
                                   .writableDirectory = data.path(),
                                   .headless = true,
                                   .decodesAhead = false});

    // Spinning, they all set off within a fraction of a microsecond.
    std::atomic<int> ready = 0;
    std::atomic<bool> go = false;
    std::atomic<int> failures = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, picturesFirst = thread % 2 == 1] {
                ++ready;
                while (!go) {
                }
                const bool worked =
                    picturesFirst ? convertsPicture() && convertsSound() : convertsSound() && convertsPicture();
                if (!worked) ++failures;
                SDL_TLSCleanup();
            });
        }
        while (ready < kThreads) {
        }
        go = true;
    }
    return failures == 0 ? 0 : 1;
}
