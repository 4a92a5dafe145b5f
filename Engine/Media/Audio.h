#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Core/Service.h"
#include "Core/Time.h"

namespace engine {

/// Names one playing of an effect; 0 names none.
using EffectId = unsigned;

/// Music and sound effects. What should be sounding is kept by engine time, whether or not anything can be heard.
/// A missing or broken file is logged once and not played.
class Audio : public Service<Audio> {
public:
    /// The form of `playSamples`: signed 16 bits, left and right interleaved.
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    struct Effect {
        EffectId id;
        std::string file;
        bool loops;
    };

    /// A silent one opens no sound device, but still reads the files.
    explicit Audio(bool silent);
    ~Audio();

    /// Loops the file. Music that is already playing goes on undisturbed.
    void playMusic(const std::string& file);
    const std::string& music() const { return music_; }

    EffectId playEffect(const std::string& file, bool loop = false);
    /// Plays sound that has no file of its own, such as a video's, as an effect called `name`.
    EffectId playSamples(const std::string& name, std::span<const std::int16_t> samples);
    void stopEffect(EffectId id);
    /// In the order they began.
    std::vector<Effect> soundingEffects() const;

    /// Volumes are kept within 0 to 1.
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

private:
    class Sound;
    class Mixer;

    struct Playing {
        Effect effect;
        Duration end;
    };

    EffectId play(const std::string& name, const std::shared_ptr<Sound>& sound, bool loop);

    std::unique_ptr<Mixer> mixer_;
    std::map<std::string, std::shared_ptr<Sound>> sounds_;
    std::vector<Playing> playing_;
    std::string music_;
    EffectId lastId_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
