#include "Platform/Libraries.h"

#include <cstdint>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

/// SDL learns what the processor can do when it is first asked, and no thread that asks meanwhile gets a true answer.
void learnProcessor() {
    SDL_HasSSE2();
}

/// The first conversion picks the converters for every later one, by the processor's features. Picked while a picture
/// thread was learning those, none were, and every sound read afterwards failed to load.
void pickSoundConverters() {
    SDL_AudioCVT conversion;
    SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 2, 44100, AUDIO_F32SYS, 2, 48000);
}

/// A picture's first blit into the engine's form picks the blitter for it.
void pickBlitter() {
    std::uint8_t from[3]{};
    std::uint32_t to = 0;
    SDL_Surface* decoded = SDL_CreateRGBSurfaceWithFormatFrom(from, 1, 1, 24, sizeof from, SDL_PIXELFORMAT_RGB24);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(&to, 1, 1, 32, sizeof to, SDL_PIXELFORMAT_RGBA32);
    if (decoded && pixels) SDL_BlitSurface(decoded, nullptr, pixels, nullptr);
    SDL_FreeSurface(decoded);
    SDL_FreeSurface(pixels);
}

}  // namespace

Libraries::Libraries() {
    learnProcessor();
    pickSoundConverters();
    pickBlitter();
    // SDL_image would start each decoder on its first picture, on whichever thread decodes it. They are kept for the
    // process's life.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace engine
