/*
 * Keeps two accounts of sound: a list of what should be sounding by engine time, and the SDL mixer
 * that makes it heard. An effect is loaded once into a cache, entered in the list with its end
 * time, and then handed to the mixer under the same id. The mixer may be audible, open but mute,
 * or closed, and the list is kept alike in all three cases. Stopping an effect therefore has to
 * reach both sides.
 */
#include "Media/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Scene/Director.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kVoices = 16;
constexpr int kForever = -1;

// Written so that NaN fails the test and becomes 0.
float withinRange(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

/// Decoded samples in the mixer's form.
class Audio::Sound {
public:
    explicit Sound(std::span<const std::int16_t> samples) : samples_(samples.begin(), samples.end()) {
        // The chunk points into this object's own samples. A copy would still point into the
        // original, so sounds are shared by pointer and the vector must not be resized.
        chunk_.abuf = reinterpret_cast<Uint8*>(samples_.data());
        chunk_.alen = static_cast<Uint32>(samples.size_bytes());
        chunk_.volume = MIX_MAX_VOLUME;
    }

    static std::shared_ptr<Sound> load(const std::string& file) {
        // SDL_mixer converts the file to the form of the open device, so this needs an open mixer.
        // The samples are copied out before the decoded chunk is freed.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> decoded(
            Mix_LoadWAV(Files::instance().pathForReading(file).c_str()), &Mix_FreeChunk);
        if (!decoded) {
            Files::instance().reportUnreadable(file, Mix_GetError());
            return nullptr;
        }
        return std::make_shared<Sound>(
            std::span(reinterpret_cast<const std::int16_t*>(decoded->abuf), decoded->alen / sizeof(std::int16_t)));
    }

    Mix_Chunk* chunk() { return &chunk_; }
    // Counts single values, so 88200 of them are 88200 / 2 / 44100 = 1 second.
    Duration length() const { return toDuration(static_cast<double>(samples_.size()) / kChannels / kSampleRate); }

private:
    std::vector<std::int16_t> samples_;
    Mix_Chunk chunk_{};
};

/// SDL's mixer. Without a loudspeaker it runs on the dummy driver, because only an open mixer can read files.
/// But SDL has one driver for both ways: where that would cost the microphone it stays closed, and trusts the files.
class Audio::Mixer {
public:
    explicit Mixer(bool silent) {
        if (!silent) {
            isAudible_ = open();
            if (isAudible_) return;
            logLine("No sound device ({}); the game runs silent", Mix_GetError());
            if (SDL_GetNumAudioDevices(/*iscapture=*/1) > 0) return;
            // SDL picks its driver when the subsystem starts, so it has to be shut down before the
            // hint can count.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // `isAudible_` stays false, so files are read but nothing is played.
        open();
    }

    ~Mixer() {
        // The channels must fall silent before `voices_` lets go of the samples, and the music is
        // freed while the mixer is still open.
        if (isAudible_) Mix_HaltChannel(-1);
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    std::shared_ptr<Sound> load(const std::string& file) const {
        return isOpen_ ? Sound::load(file) : std::make_shared<Sound>(std::span<const std::int16_t>());
    }

    bool playMusic(const std::string& file) {
        if (!isOpen_) return true;
        // The old music is freed, and thereby stopped, even when the new file cannot be loaded.
        music_.reset(Mix_LoadMUS(Files::instance().pathForReading(file).c_str()));
        if (!music_) Files::instance().reportUnreadable(file, Mix_GetError());
        if (music_ && isAudible_) Mix_PlayMusic(music_.get(), kForever);
        return music_ != nullptr;
    }

    void play(EffectId id, const std::shared_ptr<Sound>& sound, bool loop) {
        // Channel -1 takes any free one. With all 16 busy the effect is not heard, though `Audio`
        // still lists it.
        const int channel = isAudible_ ? Mix_PlayChannel(-1, sound->chunk(), loop ? kForever : 0) : -1;
        if (channel >= 0) voices_.at(channel) = {id, sound};
    }

    void stop(EffectId id) {
        for (int channel = 0; channel < kVoices; ++channel) {
            // A finished voice keeps its id until its channel is used again; halting an idle
            // channel does nothing.
            if (voices_.at(channel).id == id) Mix_HaltChannel(channel);
        }
    }

    void setVolumes(float music, float effects) const {
        if (!isAudible_) return;
        Mix_VolumeMusic(toMixerVolume(music));
        Mix_Volume(-1, toMixerVolume(effects));
    }

private:
    struct Voice {
        EffectId id = 0;
        std::shared_ptr<Sound> sound;  ///< kept for as long as the mixer may read it
    };

    bool open() {
        // With no changes allowed (the last 0), SDL converts for the device itself, and samples
        // can stay in the one form that `Sound` assumes.
        isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) == 0;
        // Must match the size of `voices_`, which is indexed by channel.
        if (isOpen_) Mix_AllocateChannels(kVoices);
        return isOpen_;
    }

    bool isOpen_ = false;
    bool isAudible_ = false;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, &Mix_FreeMusic};
    std::array<Voice, kVoices> voices_;
};

Audio::Audio(bool silent) : mixer_(std::make_unique<Mixer>(silent)) {}

Audio::~Audio() = default;

void Audio::playMusic(const std::string& file) {
    // The name is kept only if the mixer accepts the file, so a failed one is tried again at the
    // next call.
    if (file != music_) music_ = mixer_->playMusic(file) ? file : "";
}

EffectId Audio::playEffect(const std::string& file, bool loop) {
    // A failed load stays in the map as null, so a broken file is read and logged only once.
    const auto [entry, isNew] = sounds_.try_emplace(file);
    if (isNew) entry->second = mixer_->load(file);
    return entry->second ? play(file, entry->second, loop) : 0;
}

EffectId Audio::playSamples(const std::string& name, std::span<const std::int16_t> samples) {
    return play(name, std::make_shared<Sound>(samples), /*loop=*/false);
}

EffectId Audio::play(const std::string& name, const std::shared_ptr<Sound>& sound, bool loop) {
    const Duration now = Director::instance().now();
    // Ended effects are cleared out only here. One begun at 5 s and 2 s long ends at 7 s, and is
    // dropped from 7 s on.
    std::erase_if(playing_, [now](const Playing& playing) { return playing.end <= now; });

    // The id is raised before use, so the first is 1 and 0 stays free to mean none.
    playing_.push_back({{++lastId_, name, loop}, loop ? kNever : now + sound->length()});
    mixer_->play(lastId_, sound, loop);
    return lastId_;
}

void Audio::stopEffect(EffectId id) {
    std::erase_if(playing_, [id](const Playing& playing) { return playing.effect.id == id; });
    mixer_->stop(id);
}

std::vector<Audio::Effect> Audio::soundingEffects() const {
    std::vector<Effect> effects;
    for (const auto& [effect, end] : playing_) {
        // The list may still hold effects that ended since the last `play`.
        if (end > Director::instance().now()) effects.push_back(effect);
    }
    return effects;
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = withinRange(volume);
    mixer_->setVolumes(musicVolume_, effectsVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = withinRange(volume);
    mixer_->setVolumes(musicVolume_, effectsVolume_);
}

}  // namespace engine
