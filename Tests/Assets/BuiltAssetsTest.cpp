/*
 * Checks the built asset folder with the engine's own loaders, then measures the sounds as
 * samples. The first test walks the folder and picks a check by file extension. The sound tests
 * decode into one channel of doubles, on which the helpers for level, spectrum and loop seam work.
 * The mixer decodes to the format of its opened device, so audio must be open before a sound is
 * loaded.
 */
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <span>

#include <SDL_mixer.h>

#include "Media/Audio.h"
#include "Media/MediaTrack.h"
#include "Render/FrameSheet.h"
#include "Support/EngineTest.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = VANTOR_BUILD_DIR "/assets";

bool isPicture(const std::string& name) {
    // An image that loads but is wholly transparent fails too.
    const auto image = Image::load(kAssets / name);
    return image && std::ranges::any_of(image->pixels(), [](Color pixel) { return pixel.alpha != kTransparent; });
}

bool isFont(const std::string& name) {
    return FontCache::instance().get(name) != nullptr;
}

bool isSheet(const std::string& name) {
    return static_cast<bool>(FrameSheet(name).frame("wating_status_signal_4.png").texture);
}

bool isSound(const std::string& name) {
    return Audio::instance().playEffect(name) != 0;
}

bool isVideo(const std::string& name) {
    const auto pictures = MediaTrack::open(kAssets / name, MediaTrack::Kind::Pictures);
    const auto sound = MediaTrack::open(kAssets / name, MediaTrack::Kind::Sound);
    if (!pictures || !sound || sound->readSamples().empty()) return false;

    // Stepping by quarters of a second decodes the film along its length, not just at its start:
    // 2.5 s give quarters 0 to 9, the last at 2.25 s.
    for (int quarter = 0; quarter < 4 * pictures->length(); ++quarter) {
        if (!pictures->advanceTo(quarter / 4.0)) return false;
    }
    return true;
}

bool isLicence(const std::string& name) {
    return !readFile(kAssets / name).empty();
}

/// One channel of a built sound, at full scale 1, as the game's mixer decodes it.
std::vector<double> soundOf(const fs::path& file) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), &Mix_FreeChunk);
    std::vector<double> sound;
    if (!chunk) return sound;
    // `alen` counts bytes, and the cast holds only while the mixer's output is 16-bit. The
    // channels are interleaved, so the stride below keeps the first one.
    const std::span samples(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t));
    for (std::size_t index = 0; index < samples.size(); index += Audio::kChannels) {
        sound.push_back(samples[index] / 32768.0);
    }
    return sound;
}

double decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

/// The level of the loudest tenth of a second, in dB of full scale.
double loudestTenth(const std::vector<double>& sound) {
    const std::size_t width = Audio::kSampleRate / 10;
    double loudest = 0;
    // Windows overlap by half, so a loud passage across the border of one lies nearer the middle
    // of the next. A sound shorter than a tenth never enters the loop and yields minus infinity,
    // which fails the lower bound in the test.
    for (std::size_t start = 0; start + width <= sound.size(); start += width / 2) {
        double power = 0;
        for (std::size_t index = start; index < start + width; ++index) power += sound[index] * sound[index];
        loudest = std::max(loudest, power / width);
    }
    return decibels(std::sqrt(loudest));
}

/// The share of the power above 16 kHz, from Hann-windowed blocks spread over the whole sound.
double shareAbove16kHz(const std::vector<double>& sound) {
    constexpr std::size_t kBlock = 512;
    // The first bin above the limit: at 44,100 samples a second, 16,000 * 512 / 44,100 rounds down
    // to 185, and bin 186 lies at about 16,021 Hz.
    constexpr std::size_t kFirstBin = 16000 * kBlock / Audio::kSampleRate + 1;
    std::vector<double> window(kBlock), cosines(kBlock), sines(kBlock);
    for (std::size_t index = 0; index < kBlock; ++index) {
        const double turn = 2 * std::numbers::pi * index / kBlock;
        window[index] = 0.5 - 0.5 * std::cos(turn);
        cosines[index] = std::cos(turn);
        sines[index] = std::sin(turn);
    }
    double above = 0, total = 0;
    std::vector<double> block(kBlock);
    for (std::size_t start = 0; start + kBlock <= sound.size(); start += 3 * kBlock) {
        for (std::size_t index = 0; index < kBlock; ++index) {
            block[index] = sound[start + index] * window[index];
            // By Parseval's theorem the power over all 512 bins equals 512 times the sum of
            // squares, so the rest of the spectrum need not be computed.
            total += kBlock * block[index] * block[index];
        }
        for (std::size_t bin = kFirstBin; bin < kBlock / 2; ++bin) {
            double real = 0, imaginary = 0;
            for (std::size_t index = 0; index < kBlock; ++index) {
                real += block[index] * cosines[bin * index % kBlock];
                imaginary -= block[index] * sines[bin * index % kBlock];
            }
            // Doubled for the mirror bin that a real signal has at kBlock - bin. The bin at kBlock
            // / 2 is left out.
            above += 2 * (real * real + imaginary * imaginary);
        }
    }
    // Silence, or a sound shorter than one block, counts as a share of 1 and so fails the test.
    return total > 0 ? above / total : 1;
}

/// A loop clicks where the jump from its last sample back to its first is larger than nearly every step within it.
bool loopsWithoutAClick(const std::vector<double>& sound) {
    std::vector<double> steps;
    for (std::size_t index = 1; index < sound.size(); ++index) {
        steps.push_back(std::abs(sound[index] - sound[index - 1]));
    }
    // Puts the 99th percentile in its place without a full sort: of 100,000 steps, at most 999 are
    // larger than the one at index 99,000.
    std::ranges::nth_element(steps, steps.begin() + steps.size() * 99 / 100);
    return std::abs(sound.front() - sound.back()) <= steps[steps.size() * 99 / 100];
}

using BuiltAssets = EngineTest;

TEST_F(BuiltAssets, EveryFileDecodes) {
    const std::map<std::string, bool (*)(const std::string&)> checks{
        {".png", isPicture}, {".jpg", isPicture}, {".ttf", isFont},    {".plist", isSheet},
        {".mp3", isSound},   {".mp4", isVideo},   {".txt", isLicence},
    };
    std::map<std::string, int> counts;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        const std::string name = entry.path().lexically_relative(kAssets);
        if (entry.is_directory() || name.starts_with('.')) continue;

        const auto check = checks.find(entry.path().extension());
        ASSERT_NE(check, checks.end()) << name << " is of no known kind";
        EXPECT_TRUE(check->second(name)) << name;
        // Counted even if the check failed, so the last expectation speaks of missing kinds alone;
        // .png and .jpg count as two.
        ++counts[check->first];
    }
    EXPECT_EQ(counts.size(), checks.size()) << "a whole kind of file is missing";
}

TEST_F(BuiltAssets, EverySoundIsEvenCleanAndLeavesTheStationItsBand) {
    const std::set<std::string> loops{
        "bg/bouncy-electronic-loop-driving_16bit 44hz MONO.mp3",
        "bg/dynamo-no-rhythm-synth_16bit 44hz MONO.mp3",
        "bg/electronic-hard-rock_16bit 44hz MONO.mp3",
        "bg/lap-video-game-electroni_16bit 44hz MONO.mp3",
        "short-soundeffect/OUTER SPACE ALARM AALIBRARY_16bit 44hz MONO.mp3",
        "short-soundeffect/PULSATING SPACEFLUTTER_16bit 44hz MONO.mp3",
    };
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "sound")) {
        const std::string name = entry.path().lexically_relative(kAssets / "sound");
        if (entry.path().extension() != ".mp3") continue;
        SCOPED_TRACE(name);
        const auto sound = soundOf(entry.path());
        ASSERT_FALSE(sound.empty());

        double peak = 0;
        for (const double sample : sound) peak = std::max(peak, std::abs(sample));
        EXPECT_LT(decibels(peak), -1.0) << "clips";
        EXPECT_GT(loudestTenth(sound), -22.0);
        EXPECT_LT(loudestTenth(sound), -9.0);
        // A share of 1e-4 is 40 dB below the whole. The station's two tones, 17,400 and 18,600 Hz,
        // lie in this part of the spectrum.
        EXPECT_LT(shareAbove16kHz(sound), 1e-4);
        if (name.starts_with("bg/")) {
            EXPECT_GE(sound.size(), 15u * Audio::kSampleRate) << "music loops too soon";
        }
        if (loops.contains(name)) {
            EXPECT_TRUE(loopsWithoutAClick(sound));
        } else {
            // 1e-3 is about 33 steps of 16-bit sound. A sound outside `loops` has to begin and end
            // near zero, while a loop is judged by its seam.
            EXPECT_LT(std::abs(sound.front()), 1e-3) << "starts with a click";
            EXPECT_LT(std::abs(sound.back()), 1e-3) << "ends with a click";
        }
        ++checked;
    }
    // Keeps the test from passing on an empty or incomplete folder.
    EXPECT_EQ(checked, 16);
}

TEST_F(BuiltAssets, TheReadBackTuneLastsUntilTheRaceStartsItAgain) {
    const auto tune =
        soundOf(kAssets / "sound/short-soundeffect/HEROIC ADVENTURE - LOOP AALIBRARY_16bit 44hz MONO.mp3");
    EXPECT_NEAR(static_cast<double>(tune.size()) / Audio::kSampleRate, 6.08, 0.001);
}

}  // namespace
}  // namespace testing_support
