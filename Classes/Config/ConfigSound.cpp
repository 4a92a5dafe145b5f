/*
 * Plays the game's effects and music through the shared Audio instance, with volumes that are read
 * from Settings at each use, so turning the music down and back up needs no remembered level.
 */
#include <algorithm>

#include "Config/Config.h"
#include "Core/Log.h"
#include "Core/Settings.h"
#include "Media/Audio.h"

namespace vantor {
namespace {

constexpr float kTurnedDownVolume = 0.2f;

}  // namespace

// The fallback is clamped as well, so a stored 1.7 gives 1.
float Config::storedVolume(const std::string& key, float fallback) {
    return std::clamp(Settings::instance().getFloat(key, fallback), 0.0f, 1.0f);
}

void Config::applyStoredVolumes() {
    Audio::instance().setEffectsVolume(storedVolume(kEffectsKey));
    Audio::instance().setMusicVolume(storedVolume(kMusicKey));
}

void Config::playButtonSound() {
    playShortEffect("MULTIMEDIA - EVENT NOTIFICATION 08 AALIBRARY_16bit 44Hz.mp3");
}

unsigned Config::playShortEffect(std::string_view fileName) {
    logLine("play sound {}", fileName);
    return Audio::instance().playEffect(fmt::format("sound/short-soundeffect/{}", fileName));
}

void Config::playOtherPageBG() {
    Audio::instance().playMusic("sound/bg/lap-video-game-electroni_16bit 44hz MONO.mp3");
}

void Config::changeBackgroundSoundSmall() {
    // Music already quieter than 0.2 is left alone, or the announcement would make it louder. With
    // nothing stored, 0.2 >= 0.2 holds and the music goes down.
    const bool isLouder = storedVolume(kMusicKey, kTurnedDownVolume) >= kTurnedDownVolume;
    if (isLouder) Audio::instance().setMusicVolume(kTurnedDownVolume);
}

void Config::recoverBackgroundSound() {
    // Back to the level that the music started at, which is the default one when none is stored.
    Audio::instance().setMusicVolume(storedVolume(kMusicKey));
}

}  // namespace vantor
