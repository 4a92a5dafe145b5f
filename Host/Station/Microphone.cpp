/*
 * Opens the default capture device through SDL and passes its sound to a decoder. Each block that
 * arrives on the device's thread is first stamped by the stream clock, then decoded, and each
 * command found goes to the listener with its moment.
 */
#include "Station/Microphone.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>

namespace host {
namespace {

constexpr int kSampleRate = 48'000;
// 10 ms of sound at the wanted rate.
constexpr int kBlockSamples = kSampleRate / 100;

/// A silent game runs on the dummy driver, which would offer a device that never hears anything.
bool hasSoundSystem() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::string_view(driver) != "dummy";
}

}  // namespace

Microphone::Device::Device(Microphone& owner) {
    if (!hasSoundSystem()) throw std::runtime_error("no sound device");

    const auto onBlock = [](void* microphone, Uint8* bytes, int size) {
        // SDL counts bytes: 480 samples arrive as a size of 1920.
        static_cast<Microphone*>(microphone)->hear({reinterpret_cast<const float*>(bytes), size / sizeof(float)});
    };
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBlockSamples,
                               .callback = onBlock,
                               .userdata = &owner};
    SDL_AudioSpec given{};
    // Resampling would only blur tones this high.
    id = SDL_OpenAudioDevice(nullptr, /*iscapture=*/1, &wanted, &given, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) throw std::runtime_error(SDL_GetError());
    // Only the rate may differ from what was asked; SDL converts the format and the channels
    // itself.
    sampleRate = given.freq;
}

Microphone::Device::~Device() {
    SDL_CloseAudioDevice(id);
}

Microphone::Microphone(const WallClock& clock, Listener listener)
    : clock_(clock), listener_(std::move(listener)), device_(*this) {
    // The device must stay paused until both objects exist, since its callback uses them
    // unchecked. If the decoder refuses the rate, `device_` is already complete and its destructor
    // closes the device.
    decoder_.emplace(device_.sampleRate);
    streamClock_.emplace(device_.sampleRate);
    SDL_PauseAudioDevice(device_.id, 0);
}

bool Microphone::isUnplugged() const {
    return SDL_GetAudioDeviceStatus(device_.id) == SDL_AUDIO_STOPPED;
}

void Microphone::hear(std::span<const float> samples) {
    streamClock_->addBlock(std::ssize(samples), clock_.now());
    for (const auto& [code, position] : decoder_->feed(samples)) listener_(code, streamClock_->momentOf(position));
}

}  // namespace host
