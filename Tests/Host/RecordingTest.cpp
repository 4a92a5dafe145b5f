/*
 * Checks how readWav turns a sound file into a single channel of samples. ffmpeg makes the valid
 * files on the spot with a constant level in each channel, so the expected value is simply the
 * mean of the levels. Files that are damaged or of another kind must raise an error that names
 * them.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "Station/Recording.h"
#include "Support/RunTool.h"
#include "Support/TemporaryFolder.h"

namespace testing_support {
namespace {

using namespace host;
using namespace testing;

class WavFile : public Test {
protected:
    /// A tenth of a second in which each channel holds its own constant level.
    void write(std::string_view codec, int rate, std::string_view levels) {
        // In levels a "|" parts the channels. atrim fixes the exact number of samples, on which
        // the size checks rely.
        runTool("ffmpeg -nostdin -v error -y -f lavfi -i 'aevalsrc={}:s={}:d=0.1' -af atrim=end_sample={} -c:a {} '{}'",
                levels, rate, rate / 10, codec, path);
    }

    void expectRefusal(const std::string& file) {
        EXPECT_THAT([&] { readWav(file); },
                    ThrowsMessage<std::runtime_error>(StartsWith("cannot read " + file + " as a WAV file: ")));
    }

    TemporaryFolder folder;
    const std::string path = folder / "sound.wav";
};

TEST_F(WavFile, EveryKindOfSampleIsReadAsTheMeanOfItsChannels) {
    // Each row averages to -0.25; with six channels, (-0.5 + 0.5 + 0 - 0.75 - 0.75 + 0) / 6 = -1.5
    // / 6.
    const struct {
        const char* codec;
        int rate;
        const char* levels;
    } kinds[] = {
        {"pcm_u8", 8'000, "-0.25"},      {"pcm_s16le", 44'100, "0.25|-0.75"},
        {"pcm_s24le", 96'000, "0|-0.5"}, {"pcm_s32le", 48'000, "-0.5|0.5|0|-0.75|-0.75|0"},
        {"pcm_f32le", 192'000, "-0.25"},
    };
    for (const auto& [codec, rate, levels] : kinds) {
        SCOPED_TRACE(codec);
        write(codec, rate, levels);
        const Recording recording = readWav(path);
        EXPECT_EQ(recording.sampleRate, rate);
        EXPECT_THAT(recording.samples, AllOf(SizeIs(rate / 10), Each(FloatEq(-0.25f))));
    }
}

TEST_F(WavFile, ARecordingThatWasCutOffIsReadAsFarAsItGoes) {
    write("pcm_s16le", 48'000, "0.5|0.5");
    // A frame is two channels of two bytes, so 401 bytes take away 100 whole frames and one byte
    // of another, which is dropped too.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 401);
    EXPECT_THAT(readWav(path).samples, AllOf(SizeIs(4800 - 101), Each(0.5f)));
}

TEST_F(WavFile, AnythingElseIsRefusedByName) {
    expectRefusal(folder / "missing.wav");
    expectRefusal(folder.path());
    expectRefusal(folder.write("empty.wav", ""));
    expectRefusal(folder.write("script.wav", "84\nwait 12.34\n1 2 3\n"));

    // Still a WAV container, but the sound inside is MP3.
    write("libmp3lame", 48'000, "0.5");
    expectRefusal(path);

    write("pcm_s16le", 48'000, "0.5");
    // Ends the file within its format chunk, before any sample.
    std::filesystem::resize_file(path, 30);
    expectRefusal(path);
}

}  // namespace
}  // namespace testing_support
