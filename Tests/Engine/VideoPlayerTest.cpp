/*
 * Plays short clips made by ffmpeg and checks the picture by its pixels, the tone by the sounding
 * effects and the progress by the events reported. `play` puts a player in the middle of the page
 * and collects its events in the fixture. The clip turns from red to blue after one second, so the
 * colour tells how far it has played.
 */
#include "Media/VideoPlayer.h"
#include "Support/EngineTest.h"
#include "Support/RunTool.h"

namespace testing_support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum VideoPlayer::Event;

class Video : public EngineTest {
protected:
    /// Twice as wide as high, with a tone: red for one second, then blue for two.
    std::string makeClip() {
        std::string path = data / "clip.mp4";
        // With `faststart` the index lies at the front, so the half of this file that a test keeps
        // still has its index but lacks picture data.
        runTool(
            "ffmpeg -nostdin -v error -f lavfi -i \"color=red:64x32:10:3,drawbox=c=blue:t=fill:enable='gte(t,1)'\" "
            "-f lavfi -i sine=d=3:r=48000 -g 5 -pix_fmt yuv420p -movflags +faststart '{}'",
            path);
        return path;
    }

    Ref<VideoPlayer> play(const std::string& file) {
        auto player = VideoPlayer::create(file);
        player->setContentSize(kScreen.asPoints());
        player->play();
        // Set after `play()`, and `Playing` is still expected: it is not reported within that
        // call.
        player->setEventCallback([this](VideoPlayer::Event event) { events.push_back(event); });
        director.deliver([&] { page->addChildAt(player, {200, 150}); });
        return player;
    }

    void TearDown() override { pushPage(); }

    static bool isSounding() { return !Audio::instance().soundingEffects().empty(); }
    bool showsRed() { return pixelAt(200, 150).red > 240; }
    bool showsBlue() { return pixelAt(200, 150).blue > 240; }

    std::vector<VideoPlayer::Event> events;
};

TEST_F(Video, ItFollowsEngineTimeKeepsItsAspectAndCompletes) {
    play(makeClip());
    EXPECT_TRUE(showsRed());
    // A clip of 2:1 fills 400 x 200 of the 400 x 300 screen, from y 50 to 250, so 55 is picture
    // and 45 is the black bar.
    EXPECT_GT(pixelAt(0, 55).red, 240);
    EXPECT_EQ(pixelAt(0, 45), kBlack);

    wait(2.99);
    EXPECT_TRUE(showsBlue());
    EXPECT_TRUE(isSounding());
    EXPECT_THAT(events, ElementsAre(Playing));
    wait(0.01);
    EXPECT_THAT(events, ElementsAre(Playing, Completed));
}

TEST_F(Video, APauseHoldsItAndLeavingTheScreenStopsIt) {
    const auto player = play(makeClip());
    wait(0.95);
    player->pause();
    wait(10);
    EXPECT_TRUE(showsRed());
    EXPECT_FALSE(isSounding());

    player->play();
    // Playing resumes at 0.95 s and passes the change of colour at 1. Had the pause counted, the
    // clip would be over.
    wait(0.1);
    EXPECT_TRUE(showsBlue());
    EXPECT_TRUE(isSounding());

    pushPage();
    EXPECT_FALSE(isSounding());
    wait(10);
    EXPECT_THAT(events, ElementsAre(Playing, Paused, Playing, Stopped));
}

TEST_F(Video, AMissingOrBrokenFileIsLoggedOnceAndPlaysNothing) {
    const std::string whole = readFile(makeClip());
    for (const std::string& file : {data / "missing.mp4", data.write("broken.mp4", "no video"),
                                    data.write("cut-off.mp4", whole.substr(0, whole.size() / 2))}) {
        play(file);
        play(file);
        wait(1);
        EXPECT_EQ(pixelAt(200, 150), kBlack);
        EXPECT_EQ(log.count(file), 1);
    }
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace testing_support
