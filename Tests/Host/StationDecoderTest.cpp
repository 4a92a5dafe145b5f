/*
 * Tests the decoder that finds stations' commands in sound, using tones from a real software
 * modem. sent() has minimodem write the codes as one unbroken run of bursts; burstFrom() and
 * withPauses() cut that run up, and the other helpers add noise, echo, music or damage. codesIn()
 * then gives the result to a new decoder and returns the codes heard. The tests need minimodem and
 * ffmpeg, and the game's built assets as a source of music.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "Station/Recording.h"
#include "Station/StationDecoder.h"
#include "Support/RunTool.h"
#include "Support/TemporaryFolder.h"

namespace testing_support {
namespace {

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;
using Sound = std::vector<float>;
using Codes = std::vector<int>;

constexpr int kRate = 48'000;
// At 300 bits a second a bit is 160 samples. A burst is three bytes of ten bits each, with start
// and stop bits, so 4800 samples or a tenth of a second. Whatever cuts or damages bursts relies on
// these lengths and so needs sound at kRate.
constexpr int kBit = kRate / 300;
constexpr int kIdle = 2 * kBit;
constexpr int kBurst = 30 * kBit;
constexpr int kPause = kRate / 50;

Codes everyCode() {
    Codes codes(256);
    std::iota(codes.begin(), codes.end(), 0);
    return codes;
}

// Each call starts a new decoder, so nothing carries over between sounds. A `rate` other than the
// sound's own acts as a clock that runs wrong.
Codes codesIn(const Sound& sound, int rate = kRate) {
    Codes codes;
    for (const auto& command : StationDecoder(rate).feed(sound)) codes.push_back(command.code);
    return codes;
}

// The root of the mean square, summed as double because of the 0.0. The sound must not be empty.
double levelOf(const Sound& sound) {
    return std::sqrt(std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0) / sound.size());
}

Sound atLevel(Sound sound, double level) {
    const double gain = level / levelOf(sound);
    for (float& sample : sound) sample *= gain;
    return sound;
}

/// `sound` with `other` over it, again and again if that is shorter.
Sound mixed(Sound sound, const Sound& other) {
    for (size_t i = 0; i < sound.size(); ++i) sound[i] += other[i % other.size()];
    return sound;
}

Sound withEcho(Sound sound, float gain, size_t delay) {
    // Runs from the end so that sound[i - delay] is still unaltered, which gives a single echo;
    // running forwards would echo the echo.
    for (size_t i = sound.size(); i-- > delay;) sound[i] += gain * sound[i - delay];
    return sound;
}

Sound whiteNoise(size_t length, double level, unsigned seed = 1) {
    std::mt19937 random(seed);
    Sound noise(length);
    // The generator's 32 bits are scaled to -1 up to 1. Such even noise has a level of 1/√3, hence
    // the factor √3: a level of 0.3 gives peaks of about 0.52. A given seed yields the same noise
    // on every run.
    for (float& sample : noise) sample = (random() * 0x1p-31 - 1) * std::numbers::sqrt3 * level;
    return noise;
}

/// One of the bursts that a modem sent back to back, led by the idle tone and followed by a pause.
Sound burstFrom(const Sound& backToBack, int index) {
    Sound burst(kIdle + kBurst + kPause);
    std::copy_n(backToBack.begin(), kIdle, burst.begin());
    // Burst 1, for example, begins at sample 320 + 4800 = 5120. The pause needs no copying, as the
    // new sound is filled with zeros.
    std::copy_n(backToBack.begin() + kIdle + index * kBurst, kBurst, burst.begin() + kIdle);
    return burst;
}

Sound withPauses(const Sound& backToBack) {
    Sound sound;
    // The division drops the idle lead and any tail, which together must be shorter than one
    // burst.
    for (size_t index = 0; index < backToBack.size() / kBurst; ++index) {
        std::ranges::copy(burstFrom(backToBack, index), std::back_inserter(sound));
    }
    return sound;
}

std::span<float> bitOf(Sound& burst, int bit) {
    // Bit 0 is the first start bit. Bit -1 is valid too: it is the second half of the idle tone.
    return std::span(burst).subspan(kIdle + bit * kBit, kBit);
}

/// Puts the other tone in place of a bit's own, so many times as strong.
void invert(Sound& burst, int bit, float gain) {
    // The burst supplies its own samples of both tones: a line at idle sends a one, and a start
    // bit is a zero.
    const auto one = bitOf(burst, -1), zero = bitOf(burst, 0), own = bitOf(burst, bit);
    // Each tone makes whole cycles within a bit, 62 or 58, so the same tone lines up and different
    // ones cancel. At an amplitude of 0.25 the sum is about 160 * 0.25² / 2 = 5 for a one and
    // about 0 for a zero.
    const bool isOne = std::inner_product(own.begin(), own.end(), one.begin(), 0.0) > 1;
    std::ranges::transform(isOne ? zero : one, own.begin(), [=](float sample) { return gain * sample; });
}

/// The code's bits come again ten bits later, so it is harm to both that could forge another code.
template <int kGain>
void invertTwins(Sound& burst, int bit) {
    invert(burst, bit, kGain);
    // The remainder keeps the twin inside the burst: bit 25 is paired with bit 5.
    invert(burst, (bit + 10) % 30, kGain);
}

// Each damage must spoil a burst at whichever of its 30 bits it strikes. These are plain function
// pointers, so invertTwins takes its gain as a template argument.
const std::pair<const char*, void (*)(Sound&, int)> kDamages[] = {
    {"a wrong bit", [](Sound& burst, int bit) { invert(burst, bit, 1); }},
    {"cut short", [](Sound& burst, int bit) { std::fill(burst.begin() + kIdle + bit * kBit, burst.end(), 0); }},
    {"a sample that is not a number", [](Sound& burst, int bit) { bitOf(burst, bit)[kBit / 2] = NAN; }},
    {"two drop-outs", invertTwins<0>},
    {"two loud whistles", invertTwins<10>},
};

class StationSound : public testing::Test {
protected:
    /// The codes as a software modem sends them, back to back.
    Sound sent(const Codes& codes, int rate = kRate) {
        std::string bytes;
        // A fixed first byte, the code, and the code with all its bits flipped: 1 is sent as A5 01
        // FE. The braces keep a zero byte, which would end a C string.
        for (const int code : codes) bytes += {'\xa5', static_cast<char>(code), static_cast<char>(~code)};
        runTool("minimodem --tx -8 -R {} -M 18600 -S 17400 -v 0.25 -f '{}' 300 <'{}'", rate, wav,
                folder.write("bytes", bytes));
        return readWav(wav).samples;
    }

    Sound decoded(const std::string& path, std::string_view options = "-ar 48000") {
        runTool("ffmpeg -nostdin -v error -y -i '{}' {} '{}'", path, options, folder / "decoded.wav");
        return readWav(folder / "decoded.wav").samples;
    }

    /// The sound of every music file and video below this folder of the assets, one after another.
    Sound gameSounds(const std::string& below) {
        std::vector<std::string> paths;
        for (const auto& file : std::filesystem::recursive_directory_iterator(VANTOR_BUILD_DIR "/assets/" + below)) {
            const auto kind = file.path().extension();
            if (file.is_regular_file() && (kind == ".mp3" || kind == ".mp4")) paths.push_back(file.path());
        }
        // Directories are listed in no fixed order; sorting makes the joined sound the same
        // everywhere.
        std::ranges::sort(paths);
        Sound all;
        for (const auto& path : paths) std::ranges::copy(decoded(path), std::back_inserter(all));
        return all;
    }

    // Must stay ahead of `wav`, which is initialised from it.
    TemporaryFolder folder;
    const std::string wav = folder / "sent.wav";
};

TEST_F(StationSound, EveryCodeIsHeardOnceAndInOrderInAPoorRoom) {
    const Sound backToBack = sent(everyCode());
    const double level = levelOf(backToBack);
    const Sound music = gameSounds("sound/bg");
    const Sound noise = whiteNoise(music.size(), level);
    // What brings the tones' peaks to -50 dBFS, whatever the pauses do to the mean level.
    const double faintGain = std::pow(10, -50 / 20.0) / std::numbers::sqrt2 / level;

    for (const Sound& clean : {backToBack, withPauses(backToBack)}) {
        SCOPED_TRACE(clean.size() == backToBack.size() ? "back to back" : "with pauses");
        const Sound faint = atLevel(clean, faintGain * levelOf(clean));
        EXPECT_EQ(codesIn(clean), everyCode());
        EXPECT_EQ(codesIn(mixed(clean, noise)), everyCode()) << "under noise as strong as the signal";
        // The echo comes 240 samples or 5 ms late, so it falls one and a half bits behind, across
        // later bits.
        EXPECT_EQ(codesIn(withEcho(clean, 0.3f, kRate / 200)), everyCode()) << "with an echo";
        EXPECT_EQ(codesIn(faint), everyCode()) << "at -50 dBFS";
        EXPECT_EQ(codesIn(mixed(clean, atLevel(music, 10 * level))), everyCode()) << "under music 20 dB louder";
        EXPECT_EQ(codesIn(mixed(faint, music)), everyCode()) << "at -50 dBFS under music at full volume";
        // Told 48,240 Hz for sound made at 48,000, the decoder meets the 18,600 Hz tone at 18,693
        // Hz and every bit slightly short.
        EXPECT_EQ(codesIn(clean, kRate * 1.005), everyCode()) << "from a fast clock";
        EXPECT_EQ(codesIn(clean, kRate * 0.995), everyCode()) << "from a slow clock";
    }
}

TEST_F(StationSound, EveryCodeIsHeardInRecordingsOfOtherKinds) {
    EXPECT_EQ(codesIn(sent(everyCode(), 44'100), 44'100), everyCode());
    // Reads the file that the sent() call above left behind, so that call has to come first.
    EXPECT_EQ(codesIn(decoded(wav, "-ar 48000 -af 'pan=stereo|c1=c0'")), everyCode()) << "on the right channel alone";
    EXPECT_EQ(codesIn(decoded(wav, "-ar 96000 -ac 2"), 96'000), everyCode());
}

TEST_F(StationSound, TenMinutesOfNoiseHoldNoCommand) {
    StationDecoder decoder(kRate);
    for (int second = 0; second < 600; ++second) {
        // The second serves as the seed, so no stretch of noise repeats, while one decoder hears
        // all of it.
        ASSERT_THAT(decoder.feed(whiteNoise(kRate, 0.3, second)), IsEmpty());
    }
}

TEST_F(StationSound, TheGamesOwnSoundsHoldNoCommandEvenFromAnOverdrivenLoudspeaker) {
    Sound sounds = gameSounds("");
    // Guards against a hollow pass: without any sound the level would be no number, and this
    // comparison would fail.
    ASSERT_GT(levelOf(sounds), 0.05);
    EXPECT_THAT(codesIn(sounds), IsEmpty());

    // Clipping at eight times the volume adds overtones, which can reach up to the stations'
    // tones.
    for (float& sample : sounds) sample = std::clamp(8 * sample, -1.0f, 1.0f);
    EXPECT_THAT(codesIn(sounds), IsEmpty());
}

TEST_F(StationSound, ACommandIsPlacedAtTheEndOfItsBurstWhateverTheBlockSize) {
    const Sound backToBack = sent({1, 0, 255, 84});
    // Sample positions with no common step, spaced so that the bursts of 6080 samples with their
    // pauses neither overlap nor run past the five seconds.
    const std::array starts{1, 60'007, 71'113, 215'999};
    Sound race(5 * kRate);
    for (size_t lap = 0; lap < starts.size(); ++lap) {
        std::ranges::copy(burstFrom(backToBack, lap), race.begin() + starts[lap]);
    }
    race = mixed(race, whiteNoise(race.size(), levelOf(backToBack)));

    const auto commands = StationDecoder(kRate).feed(race);
    ASSERT_EQ(commands.size(), starts.size());
    for (size_t lap = 0; lap < starts.size(); ++lap) {
        // Positions count from the start of the sound: the burst placed at 1 ends at 1 + 320 +
        // 4800 = 5121, give or take 48 samples.
        EXPECT_NEAR(commands[lap].position, starts[lap] + kIdle + kBurst, 0.001 * kRate);
    }

    for (const size_t block : {1, 7, 512, 4096, 48'000}) {
        StationDecoder decoder(kRate);
        std::vector<StationDecoder::Command> inBlocks;
        for (size_t start = 0; start < race.size(); start += block) {
            const auto samples = std::span(race).subspan(start, std::min(block, race.size() - start));
            std::ranges::copy(decoder.feed(samples), std::back_inserter(inBlocks));
        }
        // Positions are compared exactly here, so the decoder must carry its whole state from one
        // block to the next.
        EXPECT_EQ(inBlocks, commands) << "in blocks of " << block;
    }
}

TEST_F(StationSound, ADamagedBurstYieldsNothingAndTheNextIsHeard) {
    const Sound backToBack = sent({0xA5, 0x5A, 0, 84, 7});
    const Sound next = burstFrom(backToBack, 4);

    for (const auto& [name, damage] : kDamages) {
        for (int index = 0; index < 4; ++index) {
            for (int bit = 0; bit < 30; ++bit) {
                Sound sound = burstFrom(backToBack, index);
                damage(sound, bit);
                sound.insert(sound.begin(), bit, 0);  // so that the bits fall differently on the decoder's clock
                std::ranges::copy(next, std::back_inserter(sound));
                // The lone 7 proves two things: the damaged burst gave no code, and the decoder
                // had recovered in time for the next one.
                EXPECT_THAT(codesIn(sound), ElementsAre(7)) << name << " at bit " << bit << " of burst " << index;
            }
        }
    }
}

TEST_F(StationSound, TwoStationsAtOnceForgeNoThirdCode) {
    // These codes differ in their two lowest bits. There both tones sound at once, and noise could
    // tip the reading to 0x20 or 0x23.
    const Sound backToBack = sent({0x21, 0x22});
    const Sound both = mixed(burstFrom(backToBack, 0), burstFrom(backToBack, 1));
    for (unsigned seed = 0; seed < 100; ++seed) {
        EXPECT_THAT(codesIn(mixed(both, whiteNoise(both.size(), 0.15, seed))), IsEmpty());
    }
}

TEST_F(StationSound, ARateThatCannotHoldTheTonesIsRefused) {
    // Sound at 22,050 Hz holds nothing above 11,025 Hz, well below both tones.
    EXPECT_THAT([] { StationDecoder(22'050); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("22050 Hz is too low")));
}

}  // namespace
}  // namespace testing_support
