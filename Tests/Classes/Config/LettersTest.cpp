/*
 * Measures the titles that Config builds from letter pictures: spacing, frames, baselines and
 * whether each character has a picture. Each show replaces the scene, so the boxes read afterwards
 * belong to the latest text.
 */
#include "Config/Config.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using namespace vantor;

class Letters : public GameTest {
protected:
    void show(Ref<Layer> (*build)(std::string_view), std::string_view text) {
        replaceScene([&] { return Scene::create(build(text)); });
    }
    Rect letter(std::string_view name) { return boxOf(fmt::format("font_image/letter_{}.png", name)); }
};

TEST_F(Letters, ATitlesLettersOverlapAndItsColonStandsOff) {
    show(Config::generateCustomFont, "Ab: c");
    EXPECT_EQ(letter("a_cap").origin, (Vec2{55, 9}));
    EXPECT_EQ(letter("b").origin, (Vec2{letter("a_cap").right() - 9.5f, 1.5f}));
    // Letters overlap by their own amounts, and the colon is moved 10 points to the right, which
    // leaves 5 of the 15 points of overlap.
    EXPECT_EQ(letter("colon").left(), letter("b").right() - 15 + 10);
    EXPECT_EQ(letter("c").left(), letter("colon").right() - 10 + 35);
}

TEST_F(Letters, AFrameGrowsWithItsTitleAndLiesBehindIt) {
    struct Case {
        Ref<Layer> (*build)(std::string_view);
        std::string tile;
        std::string end;
        float margin;
    };
    for (const auto& [build, tile, end, margin] : {
             Case{Config::generateCustomFont, "common/title_frame_l.png", "common/title_frame_r.png", 40},
             Case{Config::generateCustomFont10, "help/help_tit_bg_m.png", "help/help_tit_bg_r.png", 145},
         }) {
        // Both titles end in their only small e, so its right edge marks the end of the text.
        for (const auto* title : {"e", "Quick Start Guide"}) {
            show(build, title);
            const float needed = letter("e").right() - 15 + margin;
            // The tile must straddle the needed width: starting beyond it would mean one tile too
            // many, ending before it one too few.
            EXPECT_LT(boxOf(tile).left(), needed);
            EXPECT_GE(boxOf(tile).right(), needed);
            EXPECT_EQ(boxOf(end).left(), boxOf(tile).right());
            // The last picture drawn lies on top, so the letter must come after the frame.
            EXPECT_EQ(pictures().back(), "font_image/letter_e.png");
        }
    }
}

TEST_F(Letters, DigitsDotsAndSlashesHaveHeightsOfTheirOwn) {
    show(Config::generateCustomFont2, "LAP 1");
    EXPECT_EQ(letter("p_cap_italic").bottom(), 10);
    EXPECT_EQ(letter("1_italic").bottom(), 5);

    show(Config::generateCustomFont8, "g.");
    EXPECT_EQ(letter("._italic").bottom(), letter("g_italic").bottom() + 2.5f);

    show(Config::generateCustomFont6, "- 3/5");
    EXPECT_EQ(letter("slash").bottom(), 6);
    EXPECT_EQ(page<Node>().contentSize(), (Size{letter("5").right() - 10, 50}));
}

TEST_F(Letters, EveryAchievementTitleCanBeSpelt) {
    launch();
    for (const auto& achievement : Config::achievementModels) {
        const std::string title(achievement->title);
        // Each character except a space should become one child, so one without a picture makes
        // the count fall short.
        EXPECT_EQ(std::ssize(Config::generateCustomFont5(title)->children()),
                  std::ssize(title) - std::ranges::count(title, ' '))
            << title;
    }
}

}  // namespace
}  // namespace testing_support
