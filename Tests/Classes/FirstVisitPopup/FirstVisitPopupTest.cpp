/*
 * Checks the help overlay that lies over the waiting page and the check-in page, and the tick that
 * keeps it away next time. The fixture opens the waiting page in its constructor, so each test
 * starts with the overlay up, and station messages passed to send then bring up the check-in page.
 * The ticks go to settings.json under one key for each page.
 */
#include "Common/Prelude.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::AllOf;
using testing::HasSubstr;

constexpr auto kLabel = "Do not show again";
constexpr auto kCheckBox = "popup/btn_radio.png";
constexpr auto kWaitingHelp = "help/help_quick_step_2.png";
constexpr auto kCheckInHelp = "help/help_quick_step_5.png";

class Overlay : public GameTest {
protected:
    Overlay() { openWaitingPage(); }

    void openWaitingPage() {
        reachHome();
        tap("main_menu/btn_menu_start.png");
    }
};

TEST_F(Overlay, EachPageRemembersItsOwnTickEvenIfTheOverlayWasLeftOpen) {
    tap(kCheckBox);
    EXPECT_TRUE(shows(kWaitingHelp));
    send({Station::kRaceMode});
    // Two taps tick and untick, so the check-in help must come back after the restart while the
    // waiting help stays away.
    tap(kCheckBox);
    tap(kCheckBox);

    restart();
    openWaitingPage();
    EXPECT_FALSE(shows(kWaitingHelp));
    send({Station::kRaceMode});
    EXPECT_TRUE(shows(kCheckInHelp));

    tap(kCheckBox);
    back();
    send({Station::kBattleMode});
    EXPECT_FALSE(shows(kCheckInHelp));
    EXPECT_THAT(readFile(data / "settings.json"),
                AllOf(HasSubstr("\"isDontShowAgainWaitingStatus\""), HasSubstr("\"isDontShowAgainCheckIn\"")));
}

TEST_F(Overlay, OnlyATouchThatKeepsOffTheLabelClosesItAndThatTouchPressesNothingBeneath) {
    const Vec2 label = boxOf(kLabel).center();
    const Vec2 backButton = boxOf("profile/btn_top_back.png").center();
    const long sounds = buttonSounds();
    tap(label);
    // One end of each drag lies on the label, which is enough to keep the overlay open.
    drag(label, backButton, 0.2);
    drag(backButton, label, 0.2);
    EXPECT_TRUE(shows(kWaitingHelp));

    tap(backButton);
    EXPECT_FALSE(shows(kWaitingHelp));
    EXPECT_EQ(pageName(), "WaitingStatus");
    // The page stays and just one sound is added, so the back button under the touch was not
    // pressed too.
    EXPECT_EQ(buttonSounds(), sounds + 1);
}

TEST_F(Overlay, RowsThatArriveMeanwhileLieBeneathIt) {
    send({Station::kRaceMode, 1});
    tap("check_in/checkin_list_btn_add.png");
    EXPECT_EQ(pageName(), "CheckIn");
    EXPECT_FALSE(shows(kCheckInHelp));
}

}  // namespace
}  // namespace testing_support
