/*
 * Opens a player's profile from rows put straight into the database, and checks the name, the
 * slogan and the grid of achievements, then the page a tapped achievement leads to. Progress is
 * stored before the page opens, and the tests read it back as the percentages of the rings in the
 * running scene. The grid reuses its rows while it scrolls, so several tests move it and return to
 * the top before they look again.
 */
#include <fmt/core.h>

#include "Common/WebAddresses.h"
#include "Config/Config.h"
#include "Render/ProgressTimer.h"
#include "Support/ProfileTest.h"
#include "Support/TestKit.h"

namespace testing_support {
namespace {

using namespace testing;

constexpr auto kLocked = "profile/achievement_not_achieved.png";
constexpr auto kFrame = "profile/frame_achievement_icon_dim.png";
constexpr auto kFirstIcon = "profile/achievement_icon_race_60_mins.png";

class PlayerPage : public ProfileTest {
protected:
    /// Ada's page, with these achievement ids and quantities.
    void openWithProgress(std::initializer_list<std::pair<int, int>> progress) {
        storePlayers({"Ada"});
        for (const auto& [id, quantity] : progress) {
            // The 1 is the id of Ada, the first player stored, so the players have to be there
            // before these rows.
            sql(fmt::format("INSERT INTO achievement_player_relation VALUES ({}, 1, {}, '05/03/2017\n09:41PM')", id,
                            quantity));
        }
        openPlayer("Ada");
    }

    void scrollGrid(float notches) {
        // The sign is turned round so that positive notches move towards the last row and -20 is
        // more than enough to reach the top again.
        Input::instance().wheelTurned({600, 300}, -notches);
        wait(1);
    }

    /// Of the rings in view that have begun to fill.
    static std::vector<float> ringPercentages() {
        std::vector<float> percentages;
        for (const Shown& shown : surveyRunningScene()) {
            const auto* ring = dynamic_cast<const ProgressTimer*>(shown.node);
            // Empty rings are left out, so the number of results is also the number of
            // achievements in view with progress.
            if (ring != nullptr && ring->percentage() > 0) percentages.push_back(ring->percentage());
        }
        return percentages;
    }
};

TEST_F(PlayerPage, ShortensTheNameAndKeepsTheWholeSloganInsideItsFrame) {
    const std::string slogan(30, 'W');
    storePlayers({"飞行员小明同学"});
    sql("UPDATE player SET slogan = '" + slogan + "'");
    openPlayer("飞行员小明同学");
    // The name has seven characters and keeps five. They take three bytes each, so a cut by bytes
    // would give another result.
    EXPECT_THAT(texts(), ElementsAre("飞行员小明...", slogan));
    EXPECT_LT(boxOf(slogan).right(), boxOf("profile/profile_detail_frame_r.png").right());
}

TEST_F(PlayerPage, ShowsEachAchievementsProgressInTheRingOfItsGrade) {
    openWithProgress({{6, 75}, {7, 0}, {8, 60}});
    // 75 of 60 minutes is held at 100 percent, and 60 of 300 gives 20. The achievement with
    // quantity 0 adds no ring, and its picture stays hidden.
    EXPECT_THAT(ringPercentages(), ElementsAre(100, FloatEq(20)));
    EXPECT_EQ(boxesOf("profile/frame_achievement_icon_silver.png").front().center(),
              boxOf("profile/achievement_icon_race_300_mins.png").center());
    EXPECT_FALSE(shows("profile/achievement_icon_race_180_mins.png"));
}

TEST_F(PlayerPage, AReusedRowKeepsNothingOfTheRowItWas) {
    openWithProgress({{6, 1}, {7, 1}, {8, 1}, {9, 1}, {30, 1}});
    const std::size_t framesAtFirst = boxesOf(kFrame).size();

    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < 7; ++step) {
            scrollGrid(2);
            // A locked place must not open anything, even if its row showed an achievement that
            // could be opened before it was reused.
            for (const Rect& locked : boxesOf(kLocked)) tap(locked.center());
            ASSERT_EQ(pageName(), "ViewProfile");
        }
        // The last row has two achievements, and nothing beside them.
        const Vec2 first = boxOf("profile/achievement_icon_new_profile.png").center();
        // Boxes lower than the row of this icon belong to the last row. The margin of 1 keeps the
        // icon's own row out.
        const auto isInLastRow = [&](const Rect& box) { return box.center().y < first.y - 1; };
        EXPECT_EQ(std::ranges::count_if(boxesOf(kFrame), isInLastRow), 2);

        scrollGrid(-20);
        EXPECT_EQ(boxesOf(kFrame).size(), framesAtFirst);
        // Five achievements have progress, but one of them lies further down the grid than the
        // first view reaches.
        EXPECT_THAT(ringPercentages(), SizeIs(4));
    }
}

TEST_F(PlayerPage, AnIconOpensUnlessItsTouchScrolledTheGridFar) {
    openWithProgress({{6, 1}});
    const Vec2 icon = boxOf(kFirstIcon).center();
    // A touch that moves 60 is a scroll and one that moves 40 is still a tap, so the limit lies
    // between them. The grid goes back to the top in between, because the icon's place was
    // measured there.
    drag(icon, icon + Vec2{0, 60}, 1);
    EXPECT_EQ(pageName(), "ViewProfile");

    scrollGrid(-20);
    drag(icon, icon + Vec2{0, 40}, 1);
    EXPECT_EQ(pageName(), "Achievement");
}

TEST_F(PlayerPage, AnAchievementEntersAndThenFillsItsRingAtHalfARingASecond) {
    constexpr auto kMedal = "achievement_detail/achievement_icon_race_300_mins_l.png";
    constexpr auto kLeftFrame = "achievement_detail/achievement_detail_icon_frame_l.png";
    // 225 of 300 is 75 percent. At half a ring a second that takes 1.5 seconds, so the ring is at
    // 50 after one second and rests at 75 after three.
    openWithProgress({{8, 225}});
    tap("profile/achievement_icon_race_300_mins.png");
    EXPECT_THAT(texts(), ElementsAre("05/03/2017\n09:41PM"));
    // The medal is still missing after 17 frames and there after 28, and the ring starts to fill
    // from then on.
    wait(frames(17));
    EXPECT_FALSE(shows(kMedal));

    wait(frames(11));
    EXPECT_TRUE(shows(kMedal));
    EXPECT_NEAR(boxOf(kLeftFrame).center().x, -103 + vantor::Config::leftRightMargin, 0.1);
    wait(1);
    EXPECT_TRUE(shows("achievement_detail/achievement_detail_frame_silver.png"));
    EXPECT_THAT(ringPercentages(), ElementsAre(FloatNear(50, 0.2f)));
    wait(2);
    EXPECT_THAT(ringPercentages(), ElementsAre(FloatNear(75, 0.1f)));
}

TEST_F(PlayerPage, AnAchievementIsSharedUnderItsOwnTitleAndLeavesNoListener) {
    TestKit kit;
    openWithProgress({{6, 1}});
    tap(kFirstIcon);
    tap("battle_detail/btn_top_share.png");
    wait(0.1);
    EXPECT_THAT(kit.requests, ElementsAre(FieldsAre("My Record", "Quillon", data / "ScreenShot.png",
                                                    vantor::WebAddress::kProductPage, _, true)));
    back();
    // Going back has to clear both listeners, or the kit would go on pointing at a page that is
    // gone.
    EXPECT_EQ(kit.shareListener(), nullptr);
    EXPECT_EQ(kit.loginListener(), nullptr);
}

}  // namespace
}  // namespace testing_support
