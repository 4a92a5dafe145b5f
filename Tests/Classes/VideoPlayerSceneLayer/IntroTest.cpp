/*
 * Starts at the intro video, where the game opens, and follows its two ways to the home page: the
 * video running out and a touch.
 */
#include "Common/Prelude.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::IsEmpty;

using Intro = GameTest;

TEST_F(Intro, TheVideoPlaysWithoutMusicAndLeadsHomeWhenItCompletes) {
    wait(0.9);
    EXPECT_FALSE(shows("video/screencap.png"));
    wait(0.2);
    EXPECT_NEAR(boxOf("video/screencap.png").width(), Director::instance().visibleSize().width, 1);

    // A start sent by the station during the video must not lead away from it.
    send({Station::kRaceMode, 1, Station::kStartIn1});
    wait(3);
    EXPECT_EQ(pageName(), "VideoPlayerSceneLayer");
    EXPECT_EQ(music(), "");

    wait(2);
    EXPECT_EQ(pageName(), "Home");
}

TEST_F(Intro, ItsSoundKeepsToTheStoredVolume) {
    data.write("settings.json", R"({"sfx": 0})");
    wait(0.1);
    ASSERT_THAT(soundingEffects(), testing::SizeIs(1));
    EXPECT_EQ(Audio::instance().effectsVolume(), 0);
}

TEST_F(Intro, ATouchSkipsItAndASecondOneDuringTheFadePressesNothing) {
    tap(Vec2{10, 10});
    EXPECT_EQ(pageName(), "Home");
    EXPECT_THAT(soundingEffects(), IsEmpty());

    // The place is worked out by hand because the button is not on screen yet and has no box to
    // ask for.
    const Vec2 startButton{Director::instance().visibleSize().width / 2 + 234, 230};
    // This tap falls within the fade and is swallowed; the one 0.2 seconds later counts.
    wait(0.4);
    tap(startButton);
    EXPECT_EQ(pageName(), "Home");
    EXPECT_EQ(log.count("current date time"), 1);

    // Once the fade is over the button acts, though it has yet to appear.
    wait(0.2);
    EXPECT_FALSE(shows("main_menu/btn_menu_start.png"));
    tap(startButton);
    EXPECT_EQ(pageName(), "WaitingStatus");
}

}  // namespace
}  // namespace testing_support
