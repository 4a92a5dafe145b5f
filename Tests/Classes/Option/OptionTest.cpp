/*
 * Tests the two volume sliders, their storage and the music of the options page. slide drags a dot
 * to a given share of its bar, and percentages reads the number back from the digit pictures, so a
 * value is followed from touch to volume to display. Restarting the app or reopening the page
 * shows whether it was also stored.
 */
#include "Home/Home.h"
#include "Option/Option.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using testing::ElementsAre;

// Both are places in the lists that boxesOf returns, so they depend on the sliders' order on the
// page.
constexpr std::size_t kSfx = 0;
constexpr std::size_t kMusic = 1;

class OptionsPage : public GameTest {
protected:
    void open() {
        replaceScene(vantor::Home::createScene);
        wait(2);
        tap("main_menu/btn_menu_option.png");
    }

    void slide(std::size_t slider, int percent) {
        const Rect bar = boxesOf("options/options_bar_null.png").at(slider);
        // For 25 percent, the target is a quarter of the bar's width to the right of its left end.
        const Vec2 target{bar.left() + bar.width() * static_cast<float>(percent) / 100, bar.center().y};
        drag(boxesOf("options/options_dot.png").at(slider).center(), target, frames(2));
    }

    /// Read from the digit pictures on each slider's frame.
    std::vector<std::string> percentages() {
        std::vector<std::string> shown;
        for (const Rect& frame : boxesOf("options/options_frame.png")) {
            // The search runs digit by digit, so 100 is found as 0, 0, 1. Sorting by the left edge
            // restores the reading order, and a multimap keeps entries with equal keys.
            std::multimap<float, char> digits;
            for (char digit = '0'; digit <= '9'; ++digit) {
                for (const Rect& box : boxesOf(fmt::format("font_image/letter_{}_italic.png", digit))) {
                    if (frame.contains(box.center())) digits.emplace(box.left(), digit);
                }
            }
            shown.emplace_back();
            for (const auto& [x, digit] : digits) shown.back() += digit;
        }
        return shown;
    }
};

TEST_F(OptionsPage, EachSliderChangesItsOwnVolumeAtOnceAndSurvivesARestart) {
    open();
    EXPECT_THAT(percentages(), ElementsAre("25", "25"));

    slide(kSfx, 100);
    EXPECT_EQ(Audio::instance().effectsVolume(), 1);
    EXPECT_EQ(musicVolume(), 0.25f);
    slide(kMusic, 0);
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_THAT(percentages(), ElementsAre("100", "0"));

    restart();
    open();
    EXPECT_THAT(percentages(), ElementsAre("100", "0"));
    EXPECT_EQ(Audio::instance().effectsVolume(), 1);
    EXPECT_EQ(musicVolume(), 0);
}

TEST_F(OptionsPage, EveryPercentReopensAsItWasSet) {
    open();
    // All 101 values are tried, since storing a percentage as a fraction and reading it back could
    // lose one to rounding at just a few of them.
    for (int percent = 0; percent <= 100; ++percent) {
        slide(kMusic, percent);
        tap("options/options_ok.png");
        tap("main_menu/btn_menu_option.png");
        EXPECT_EQ(percentages().at(kMusic), std::to_string(percent));
    }
}

TEST_F(OptionsPage, ABadStoredVolumeIsClampedOrReadAsTheDefault) {
    struct Case {
        const char* settings;
        Names shown;
    };
    // Numbers out of range go to the nearest end, so 1e300 gives 100 and -3 gives 0. Values of the
    // wrong type give the default of 25.
    for (const auto& [settings, shown] : {Case{R"({"sfx": 1e300, "music": -3})", {"100", "0"}},
                                          Case{R"({"sfx": "loud", "music": null})", {"25", "25"}}}) {
        // The app is closed first, so that the next open reads the new file and the old run cannot
        // write over it.
        quit();
        data.write("settings.json", settings);
        open();
        EXPECT_EQ(percentages(), shown) << settings;
    }
}

TEST_F(OptionsPage, ItHasItsOwnMusicUntilTheBackKeyLeavesIt) {
    open();
    EXPECT_THAT(music(), testing::HasSubstr("lap-video-game"));
    wait(2);
    back();
    EXPECT_EQ(pageName(), "Home");
    // The back key makes a sound on this page, and after the wait above it is the only one still
    // counted.
    EXPECT_THAT(soundingEffects(), testing::SizeIs(1));
    EXPECT_THAT(music(), testing::HasSubstr("bouncy"));
}

}  // namespace
}  // namespace testing_support
