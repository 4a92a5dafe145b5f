/*
 * Drives the game by scripts to the page that asks for the microphone and checks where an answer
 * leads, depending on whether it comes in time, after a refusal or after the player has left. The
 * fixture starts each test on that page with the permission denied, so a test that wants a grant
 * at the first question has to play it before the two seconds are up.
 */
#include "Natives.h"
#include "Support/GameTest.h"
#include "Util/Util.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::ElementsAre;

constexpr auto kRefusal = "This app requires access to your mic.";

class PermissionPage : public GameTest {
protected:
    PermissionPage() {
        play("permission denied");
        reachHome();
        tap("main_menu/btn_menu_start.png");
    }
};

TEST_F(PermissionPage, ItAsksAfterTwoSecondsAndMovesOnWhenGranted) {
    play("permission granted");
    wait(1.99);
    EXPECT_EQ(pageName(), "Permission");
    wait(0.02);
    EXPECT_EQ(pageName(), "WaitingStatus");
    EXPECT_EQ(Util::delegate, nullptr);
}

TEST_F(PermissionPage, ARefusalIsExplainedOnceAndAGrantInTheSettingsCountsOnReturn) {
    wait(10);
    EXPECT_THAT(texts(), ElementsAre(kRefusal));
    tap("options/options_ok.png");

    play("background\nforeground\nwait 10");
    EXPECT_EQ(pageName(), "Permission");
    EXPECT_FALSE(shows(kRefusal));

    play("background\npermission granted\nforeground");
    EXPECT_EQ(pageName(), "WaitingStatus");
}

TEST_F(PermissionPage, AnAnswerThatComesAfterGoingBackChangesNothing) {
    wait(3);
    back();
    // The grant arrives both ways, as a late answer and on a return to the foreground, and neither
    // may leave Home.
    deliver([] { PermissionDelegateAndroid_didPermissionRequestDone(true); });
    play("background\npermission granted\nforeground");
    EXPECT_EQ(pageName(), "Home");
}

TEST_F(PermissionPage, GoingBackInTimeAsksNothing) {
    play("permission granted");
    tap("profile/btn_top_back.png");
    wait(5);
    EXPECT_EQ(pageName(), "Home");
    EXPECT_EQ(buttonSounds(), 2);
}

}  // namespace
}  // namespace testing_support
