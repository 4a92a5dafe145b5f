/*
 * Drives the help page and its quick start guide through taps, drags, the wheel and the back key,
 * and judges them by the pictures, texts and opacities on screen. HelpPage enters from the home
 * menu and supplies the lookups; QuickStartGuide builds on it and goes one page further. Most
 * checks depend on animation time, so a press waits for the movement it starts, while tests that
 * need a half-finished movement tap and wait by themselves. The topic lists sit at the lower end
 * of the page, which is why many tests first press the down arrow.
 */
#include "Home/Home.h"
#include "Scene/Input.h"
#include "Scene/Survey.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kDown = "help/scroll_dw.png";
constexpr auto kUp = "help/scroll_up.png";
constexpr auto kBack = "profile/btn_top_back.png";
constexpr auto kClose = "help/help_btn_close.png";
constexpr auto kLight = "help/help_detail_light_red.png";
constexpr auto kRaceTopic = "Sync Race Reocrd";
constexpr auto kBattleTopic = "Stop the Battle manually";

class HelpPage : public GameTest {
protected:
    void SetUp() override {
        replaceScene(vantor::Home::createScene);
        wait(2);
        tap("main_menu/btn_menu_help.png");
    }

    /// Also waits for what the tap sets moving.
    void press(const std::string& name) {
        tap(name);
        wait(0.6);
    }

    Names picturesOf(std::string_view prefix) {
        Names found = pictures();
        std::erase_if(found, [&](const std::string& name) { return !name.starts_with(prefix); });
        return found;
    }

    Names arrows() { return picturesOf("help/scroll_"); }

    /// The top-most text or picture whose name ends like this.
    static const Node* findShown(std::string_view name) {
        const Node* found = nullptr;
        for (const Shown& shown : surveyRunningScene()) {
            // There is no early exit: a later match replaces an earlier one, so the last one in
            // the survey is the answer.
            if (shown.appearance.name.ends_with(name)) found = shown.node;
        }
        return found;
    }

    static int opacityOf(std::string_view name) {
        const Node* node = findShown(name);
        // A node that is not shown counts as transparent, because a fully faded list is taken off
        // the screen.
        return node ? node->opacity() : kTransparent;
    }
};

TEST_F(HelpPage, ItScrollsByArrowDragAndWheelAndTheListsBrightenOnTheWayDown) {
    const auto expectAtBottom = [this] {
        EXPECT_THAT(arrows(), ElementsAre(kUp));
        EXPECT_EQ(opacityOf(kBattleTopic), 255);
    };
    // The opacity is a parameter because the lists start at 50 on the first visit but come back to
    // 105 after scrolling. The tolerance of 1 allows for rounding.
    const auto expectAtTop = [this](int opacity) {
        EXPECT_THAT(arrows(), ElementsAre(kDown));
        EXPECT_NEAR(opacityOf(kBattleTopic), opacity, 1);
    };
    expectAtTop(50);
    press(kDown);
    expectAtBottom();
    press(kUp);
    expectAtTop(105);

    drag({900, 200}, {900, 700}, 0.5);
    wait(2);
    expectAtBottom();
    Input::instance().wheelTurned({900, 500}, 10);
    wait(1);
    expectAtTop(105);
}

TEST_F(HelpPage, PullingFarPastTheTopNeverBrightensTheLists) {
    // The lists have left the screen by the time they are fully transparent, so one caption is kept in hand.
    const Node* caption = findShown(kBattleTopic);
    ASSERT_NE(caption, nullptr);
    // The touch jumps 1000 units in one step and is not released, so the page is looked at while
    // it is still pulled past its top.
    Input::instance().touchBegan(0, {50, 1000});
    Input::instance().touchMoved(0, {50, 0});
    // The log shows that the computed alpha did go below zero, so the next check proves that it
    // was held at transparent and did not wrap round to a bright value.
    EXPECT_EQ(log.count("alpha -"), 1);
    EXPECT_EQ(caption->opacity(), kTransparent);
}

TEST_F(HelpPage, EachTopicOpensItsOwnPictureInPlaceOfTheOtherList) {
    struct Topic {
        std::size_t button;  ///< the five race topics come first
        const char* picture;
        bool hasLight;
    };
    press(kDown);
    // Measured once, before a topic is open: an open topic shows its button with another picture,
    // which would shift the indices that Topic::button relies on.
    const std::vector<Rect> buttons = boxesOf("help/help_list_bg.png");
    for (const auto& [button, picture, hasLight] :
         {Topic{0, "racing_3", false}, Topic{1, "racing_2", true}, Topic{2, "racing_1", false},
          Topic{3, "racing_4", false}, Topic{4, "racing_5", true}, Topic{5, "battle_1", false},
          Topic{6, "battle_2", false}, Topic{7, "battle_3", false}, Topic{8, "battle_4", true}}) {
        SCOPED_TRACE(picture);
        // The race tutorials hide the battle list, so the last one has to be closed before button
        // 5 can be reached.
        if (button == 5) press(kClose);
        tap(buttons.at(button).center());
        wait(0.6);
        const bool wasLit = shows(kLight);
        wait(1);
        // The light is looked at twice, a second apart. A blinking one differs between the two
        // looks, and a topic without a light gives false both times.
        EXPECT_EQ(wasLit != shows(kLight), hasLight);

        const std::string file = fmt::format("help/help_detail_{}.png", picture);
        EXPECT_THAT(picturesOf(button < 5 ? "help/help_detail_racing" : "help/help_detail_battle"), ElementsAre(file));
        // The picture must not cover the button that opened it.
        EXPECT_TRUE(boxOf(file).intersection(buttons.at(button)).isEmpty());
        EXPECT_THAT(boxesOf("help/help_list_bg_o.png"), ElementsAre(buttons.at(button)));
        EXPECT_EQ(shows(kRaceTopic), button < 5);
        EXPECT_EQ(shows(kBattleTopic), button >= 5);
    }
}

TEST_F(HelpPage, TheFadedListStaysOutOfReachWhileThePageScrolls) {
    press(kDown);
    // The position is taken while the list is visible, since a faded caption can no longer be
    // found by name.
    const Vec2 battleTopic = boxOf(kBattleTopic).center();
    press(kRaceTopic);
    // Scrolling up and down again runs the brightening that normally shows the lists, and it must
    // not revive the one that the open race topic has hidden.
    press(kUp);
    press(kDown);
    tap(battleTopic);
    wait(0.6);
    EXPECT_FALSE(shows(kBattleTopic));
    EXPECT_THAT(picturesOf("help/help_detail_battle"), IsEmpty());
}

TEST_F(HelpPage, ClosingATutorialAtOnceBringsTheOtherListBack) {
    press(kDown);
    tap(kRaceTopic);
    // This is far shorter than the 0.6 seconds that press allows, so the tutorial is closed while
    // the other list is still fading out.
    wait(0.1);
    tap(kBack);
    wait(1);
    // findShown compares only the end of a name, so the bare file names match pictures in the help
    // folder.
    for (const auto* name : {kBattleTopic, "help_list_bg.png", "help_list_battle.png"}) {
        EXPECT_EQ(opacityOf(name), 255) << name;
    }
    EXPECT_THAT(picturesOf("help/help_detail"), IsEmpty());
}

TEST_F(HelpPage, TheBackButtonClosesATutorialFirstButTheBackKeyLeavesAtOnce) {
    press(kBattleTopic);
    press(kBack);
    EXPECT_EQ(pageName(), "Help");
    press(kBack);
    EXPECT_EQ(pageName(), "Home");

    press("main_menu/btn_menu_help.png");
    press(kBattleTopic);
    back();
    EXPECT_EQ(pageName(), "Home");
}

class QuickStartGuide : public HelpPage {
protected:
    static constexpr auto kNext = "racing/racing_arrow_r.png";
    static constexpr auto kPrevious = "racing/racing_arrow_l.png";

    void SetUp() override {
        HelpPage::SetUp();
        press("help/help_quick_start_guide.png");
    }

    void expectStep(int step) {
        // Exactly one step picture may be present, so a page that has been turned away must be
        // gone once the movement ends.
        EXPECT_THAT(picturesOf("help/help_quick_step"), ElementsAre(fmt::format("help/help_quick_step_{}.png", step)));
        EXPECT_EQ(shows(kPrevious), step > 1) << step;
        EXPECT_EQ(shows(kNext), step < 6) << step;
    }

    int blinksInASecond() {
        int blinks = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const bool wasLit = shows(kLight);
            wait(frames(1));
            // Only a change from dark to lit counts, so a light that stays on through several
            // frames is one blink.
            if (!wasLit && shows(kLight)) ++blinks;
        }
        return blinks;
    }
};

TEST_F(QuickStartGuide, ArrowsAndSwipesTurnItsSixPagesAndOnlyTheFifthBlinks) {
    for (int step = 1; step <= 6; ++step) {
        if (step > 1) press(kNext);
        expectStep(step);
        EXPECT_EQ(blinksInASecond(), step == 5 ? 3 : 0) << step;
    }
    // The loop ended on step 6, so this leads to step 5 and the first swipe below must arrive at
    // step 4.
    press(kPrevious);
    for (int step = 4; step >= 1; --step) {
        drag({600, 500}, {900, 500}, 0.2);
        wait(0.6);
        expectStep(step);
    }
    back();
    EXPECT_EQ(pageName(), "Help");
}

}  // namespace
}  // namespace testing_support
