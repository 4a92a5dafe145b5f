/*
 * Tests how the host hears the station, from recordings, from a capture device and in the clock
 * that dates the samples. `Listening` feeds a recording to the recorder and compares the codes and
 * their times. `CaptureDevice` runs the window loop on SDL's disk driver, which reads its samples
 * from a file. `SoundCard` simulates late blocks for `StreamClock` and knows the true time to
 * compare with.
 */
#include <random>

#include <SDL_audio.h>

#include "Host/HostTest.h"
#include "Program/Run.h"
#include "Station/StreamClock.h"
#include "Support/RunTool.h"

namespace testing_support {
namespace {

using namespace testing;
using Listening = HostTest;

constexpr int kRate = 48'000;
constexpr double kBurstLength = 32.0 / 300;

TEST_F(Listening, ARecordingPlaysFromTheMomentTheRecorderStarts) {
    options.recording = recordingOf({{0.5, 0x11}, {12.845, 0x21}, {13, 0x22}});
    ProbePage& page = probe();
    page.after(3.21, [&] { page.listenToStation(); });
    wait(20);

    // A code is known once its whole burst has been heard, so its length and the recorder's delay
    // are added to the start. The first is due at `start` + 0.5.
    const double start = 3.21 + kBurstLength + toSeconds(host::Recorder::kDelay);
    EXPECT_THAT(heard.commands, ElementsAre(0x11, 0x21, 0x22));
    EXPECT_THAT(heard.commandTimes, Pointwise(DoubleNear(0.002), {start + 0.5, start + 12.845, start + 13}));
    EXPECT_EQ(log.count("No microphone"), 0);
}

TEST_F(Listening, NothingIsHeardWithoutThePermission) {
    options.recording = recordingOf({{0, 1}, {1, 2}});
    play("permission denied");
    listen();
    // The recording begins with the permission, so code 1 is heard after 5 s. The refusal half a
    // second later comes before code 2, which lies at 1 s.
    play("wait 5\npermission granted\nwait 0.5\npermission denied\nwait 5");
    EXPECT_THAT(heard.commands, ElementsAre(1));
    EXPECT_THAT(heard.commandTimes, ElementsAre(Gt(5)));
}

TEST_F(Listening, WithNoMicrophoneTheHostSaysSoOnceAndScriptsGoOn) {
    listen();
    play("permission denied\npermission granted\n84");
    EXPECT_EQ(log.count("No microphone"), 1);
    EXPECT_THAT(heard.commands, ElementsAre(84));
}

TEST_F(Listening, ARecordingMayEndWithTheLastBitOfABurst) {
    options.recording = data / "short.wav";
    // Cuts off the silence that `recordingOf` adds, so no sample after the burst helps to finish
    // it.
    runTool("ffmpeg -v error -i {} -t {} {}", recordingOf({{0, 84}}), kBurstLength, options.recording);
    listen();
    wait(1);
    EXPECT_THAT(heard.commands, ElementsAre(84));
}

/// A window, on a sound driver whose devices are files. The station sends 84 and 3, and then ends the game.
class CaptureDevice : public HostTest {
protected:
    CaptureDevice() {
        // The disk driver reads bare samples, hence a file with no header. Code 0 ends the game
        // from within the recording.
        runTool("ffmpeg -v error -i {} -f f32le {}", recordingOf({{0, 84}, {0.2, 3}, {0.4, 0}}), data / "station.raw");
        useWindow();
        // Must follow `useWindow`, which sets the dummy driver.
        setEnvironment("SDL_AUDIODRIVER", "disk");
        setEnvironment("SDL_DISKAUDIOFILE", "/dev/null");
        setEnvironment("SDL_DISKAUDIOFILEIN", data / "station.raw");
        // Ends the run after 30 s if the station is not heard, so that the test fails and does not
        // hang.
        options.script = data.write("script", "wait 30\nback\n");
    }

    void run() {
        listen();
        host::LineReader script(options.script);
        host::runInWindow(activity(), script);
    }
};

TEST_F(CaptureDevice, ItIsHeard) {
    run();
    EXPECT_THAT(heard.commands, ElementsAre(84, 3));
}

TEST_F(CaptureDevice, ItIsHeardOnAMachineWithNoLoudspeaker) {
    // A path in a folder that does not exist makes the output fail to open, while the capture file
    // still works.
    setEnvironment("SDL_DISKAUDIOFILE", data / "no/such/device");
    play("tap 1 1\nwait 2");
    EXPECT_NE(Audio::instance().playEffect("sound/Station Hit A.mp3"), 0);
    run();
    EXPECT_THAT(heard.commands, ElementsAre(84, 3));
    EXPECT_EQ(log.count("the game runs silent"), 1);
    EXPECT_EQ(log.count("Cannot load"), 0);
}

TEST_F(CaptureDevice, ItIsOpenOnlyWhileTheGameListensWithThePermission) {
    // A device that is not open reports what a stopped one does.
    const auto openDevices = [] {
        int open = 0;
        for (SDL_AudioDeviceID device = 1; device <= 16; ++device) {
            open += SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED;
        }
        return open;
    };
    probe();
    play("wait 1");
    // Devices open for other purposes, so that the differences below count the microphone alone.
    const int others = openDevices();

    play("permission denied");
    probe().listenToStation();
    play("wait 1");
    EXPECT_EQ(openDevices(), others) << "before the permission";
    play("permission granted\nwait 1");
    EXPECT_EQ(openDevices(), others + 1) << "with it";
    play("permission denied\nwait 1");
    EXPECT_EQ(openDevices(), others) << "once it is taken back";
}

TEST_F(CaptureDevice, UnpluggingItIsLoggedOnceAndScriptsGoOn) {
    // An input with no data is not an unplugged one: nothing may be logged until the device is
    // closed.
    setEnvironment("SDL_DISKAUDIOFILEIN", "/dev/null");
    listen();
    play("permission denied\npermission granted\nwait 1");
    EXPECT_EQ(log.count("unplugged"), 0);

    // It is the device opened last, and a closed one reports what an unplugged one does.
    SDL_AudioDeviceID microphone = 16;
    while (microphone > 0 && SDL_GetAudioDeviceStatus(microphone) == SDL_AUDIO_STOPPED) --microphone;
    SDL_CloseAudioDevice(microphone);

    play("wait 1\n84");
    EXPECT_EQ(log.count("unplugged"), 1);
    EXPECT_THAT(heard.commands, ElementsAre(84));
}

/// A sound card whose blocks arrive up to 30 ms late.
struct SoundCard {
    int blockSize;
    double secondsPerSample = 1.0 / kRate;
    host::StreamClock clock{kRate};
    std::mt19937 random{1};
    std::int64_t position = 0;
    double time = 100;
    double arrival = 0;

    /// Records this much more, and answers the moment given to its last sample.
    double record(double seconds) {
        // Records whole blocks and may go past the length asked: 0.11 s is 5280 samples, but
        // blocks of 4096 make 8192. Callers therefore compare with `time`, not with the length.
        const auto wanted = position + static_cast<std::int64_t>(seconds * kRate);
        for (; position < wanted; position += blockSize) {
            time += blockSize * secondsPerSample;
            // Blocks arrive in order: one held up by 30 ms holds back those after it. Raising
            // `arrival` from outside thus stalls the card until `time` catches up.
            arrival = std::max(arrival, time + std::uniform_real_distribution(0.0, 0.03)(random));
            clock.addBlock(blockSize, toDuration(arrival));
        }
        return toSeconds(clock.momentOf(position));
    }
};

TEST(StreamClock, DistancesAreTrueToATickWhateverTheBufferSize) {
    for (const int blockSize : {64, 480, 1024, 4096}) {
        SoundCard card{blockSize};
        // The first three seconds let the clock settle; from then on the distance between two
        // moments is compared, not the moments themselves.
        for (double last = card.record(3); const double lap : {0.11, 12.34, 60.0, 359.0}) {
            const double start = card.time;
            if (lap == 60) card.arrival += 2;  // the machine stalls, and then catches up
            const double moment = card.record(lap);
            EXPECT_NEAR(moment - std::exchange(last, moment), card.time - start, 0.01) << blockSize;
        }
    }
}

TEST(StreamClock, ItKeepsUpWithADriftingCardAndLostSamples) {
    for (const double drift : {-1e-4, 1e-4}) {
        // The card's samples last longer or shorter than the clock is told. Over an hour, 1e-4
        // adds up to 0.36 s, far over the 0.01 allowed.
        SoundCard card{480, (1 + drift) / kRate};
        const double afterAnHour = card.record(3600);
        EXPECT_NEAR(afterAnHour, card.time, 0.01);
        // Half a second passes for which no samples arrive, and the clock has three seconds to
        // make up for it.
        card.time += 0.5;
        const double afterTheLoss = card.record(3);
        EXPECT_NEAR(afterTheLoss, card.time, 0.01);
    }
}

}  // namespace
}  // namespace testing_support
