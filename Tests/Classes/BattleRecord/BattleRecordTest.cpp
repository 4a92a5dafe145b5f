/*
 * Drives the battle record page from a launched game and checks what it shows, plays and shares.
 * The fixture reaches the page in two ways: openFromList pushes it with a hand-made row, while
 * winABattle plays a game until the page follows. The tests then compare dot positions with the
 * time axis, sample captured pixels for the path between dots, and follow the ways off the page.
 * Dots and path appear over time, so each check of the drawing needs a wait first.
 */
#include <filesystem>

#include "BattleRecord/BattleRecord.h"
#include "Render/DrawNode.h"
#include "Render/Image.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using namespace vantor::Station;
using testing::ElementsAre;
using vantor::BattleRecordModel;

constexpr auto kDot = "battle_detail/battle_detail_dot.png";
constexpr auto kChart = "battle_detail/battle_detail_table_bg.png";
constexpr auto kDate = "05/03/17 09:41PM";

class BattleRecordPage : public GameTest {
protected:
    /// Opens a battle as the record list does. The page alone holds the row.
    void openFromList(const std::vector<int>& hitSeconds, float usedTime = 245.7f) {
        pushScene([&] {
            const auto battle = make<BattleRecordModel>();
            battle->game_round = 42;
            battle->play_date_time = kDate;
            battle->game_used_time = usedTime;
            // Each hit costs one life point, and a battle counts as won when none remain. The
            // tests steer the shown time through this: twelve hits show 4:05, while nine or fewer
            // show dashes.
            battle->remain_live_point = kLifePoints - static_cast<int>(hitSeconds.size());
            battle->game_win = battle->remain_live_point == 0 ? 1 : 0;
            // Hits are stored from the back: the first goes into the last slot and later ones move
            // towards the front. More hits than slots would write out of range.
            std::ranges::copy(hitSeconds, battle->time_live_point.rbegin());
            return vantor::BattleRecord::createScene(battle, /*fromList=*/true);
        });
    }

    void winABattle() {
        startGame(kBattleMode, {3, 1});
        // The page later shows 1:05 for this battle, so about 2.5 of the 67.5 seconds do not count
        // as battle time.
        wait(67.5);
        send({kDestroyed});
        wait(6);
    }

    /// Whether the path's red lies over this point.
    static bool isOnPath(const Image& frame, Vec2 point) {
        // Points count upwards from the bottom of the screen and image rows downwards from the
        // top, so y is flipped before scaling. Taking the scale from the image's own height lets
        // the same check serve captured frames and saved pictures.
        const float scale = static_cast<float>(frame.size().height) / vantor::screenTop();
        const Color color =
            frame.at(static_cast<int>(point.x * scale), static_cast<int>((vantor::screenTop() - point.y) * scale));
        return color.red > 120 && color.red > color.blue;
    }
};

TEST_F(BattleRecordPage, DotsDropOneByOneOntoTheTimeAxisInThreeRows) {
    reachHome();
    openFromList({30, 60, 90, 120, 120, 150, 180, 240, 300, 330, 360, 362});
    EXPECT_THAT(texts(), ElementsAre("4:05", kDate));
    wait(0.6);
    // The dots come with a delay: none after 0.6 seconds, four after 0.95 and all twelve after
    // 1.95.
    EXPECT_FALSE(shows(kDot));
    wait(0.35);
    EXPECT_EQ(boxesOf(kDot).size(), 4);
    wait(1);

    const auto dots = boxesOf(kDot);
    ASSERT_EQ(dots.size(), 12);
    // A minute is 191.5 points wide and the axis starts at 147.5, so the hit at 30 seconds lies at
    // 147.5 + 95.75 = 243.25. The row follows from the dot's index: the first three share one row,
    // the next three the second, and the rest the third.
    for (const auto& [index, minutes, row] :
         {std::tuple(0, 0.5, 282.5), std::tuple(2, 1.5, 282.5), std::tuple(3, 2.0, 442.5), std::tuple(5, 2.5, 442.5),
          std::tuple(6, 3.0, 607.5), std::tuple(10, 6.0, 607.5)}) {
        const Vec2 place = dots[index].center() - boxOf(kChart).origin;
        EXPECT_NEAR(place.x, 147.5 + 191.5 * minutes, 0.01) << index;
        EXPECT_NEAR(place.y, row, 0.01) << index;
    }
}

TEST_F(BattleRecordPage, ThePathOfALostBattleRunsFromRowToRowUpToItsLastHit) {
    reachHome();
    std::vector<int> hitSeconds;
    // The list index is the number of hits. A row gets its line once it has two dots, and each
    // change of row adds a link: four hits give one line and one link, five add the second row's
    // line, and a sixth only lengthens it.
    for (const int segments : {0, 0, 1, 1, 2, 3, 3, 4, 5, 5}) {
        SCOPED_TRACE(hitSeconds.size());
        openFromList(hitSeconds);
        wait(3);
        EXPECT_THAT(texts(), ElementsAre("-:--", kDate));

        const auto dots = boxesOf(kDot);
        ASSERT_EQ(dots.size(), hitSeconds.size());
        const Image frame = Director::instance().captureFrame();
        // Starting at one keeps the loop empty for zero or one dot, where subtracting from the
        // size could wrap around.
        for (std::size_t next = 1; next < dots.size(); ++next) {
            EXPECT_TRUE(isOnPath(frame, (dots[next - 1].center() + dots[next].center()) / 2)) << next;
        }
        // This relies on the chart being the third child of the page and on each segment being a
        // DrawNode directly beneath it.
        const auto& chart = page<vantor::BattleRecord>().children().at(2)->children();
        const auto isSegment = [](const auto& node) { return dynamic_cast<DrawNode*>(node.get()) != nullptr; };
        EXPECT_EQ(std::ranges::count_if(chart, isSegment), segments);

        hitSeconds.push_back(35 * static_cast<int>(hitSeconds.size() + 1));
    }
}

TEST_F(BattleRecordPage, AHitStoredAsSecondZeroIsNotDrawn) {
    reachHome();
    // Three life points are gone but two dots appear, so the stored times decide what is drawn,
    // not the life points.
    openFromList({0, 10, 20});
    wait(3);
    EXPECT_EQ(boxesOf(kDot).size(), 2);
}

TEST_F(BattleRecordPage, FromTheListItIgnoresTheStationAndGoesBackToThePageBeneath) {
    reachHome();
    for (const auto* way : {"back", "tap profile/btn_top_back.png"}) {
        openFromList({10});
        send({kBattleMode, kBackToCheckIn});
        EXPECT_EQ(pageName(), "BattleRecord");
        play(way);
        EXPECT_EQ(pageName(), "Home");
        // The page has to withdraw as share listener on both ways out, or a later share result
        // would go to a page that has been left.
        EXPECT_EQ(SocialKit::instance().shareListener(), nullptr);
    }
}

TEST_F(BattleRecordPage, AfterABattleItLeadsHomeOrToCheckInWithTheSameDrones) {
    for (const auto& [way, nextPage] :
         {std::pair("back", "Home"), std::pair("tap battle_detail/btn_top_home2.png", "Home"),
          std::pair("85", "CheckIn"), std::pair("86", "CheckIn")}) {
        SCOPED_TRACE(way);
        restart();
        winABattle();
        // The record is open by now, so these codes must neither change the time nor leave the
        // page.
        send({kRaceMode, kDestroyed, kStartIn1});
        EXPECT_THAT(texts(), ElementsAre("1:05"));
        play(way);
        EXPECT_EQ(pageName(), nextPage);
    }

    // This continues from the last way in the list, which has to end in CheckIn. The start needs
    // no new drone reports because the contestants were kept, with drone 3 still first.
    send({kStartIn1});
    ASSERT_EQ(pageName(), "Battle");
    ASSERT_EQ(vantor::Config::contestants.size(), 2);
    EXPECT_EQ(vantor::Config::contestants.front()->droneId, 3);
}

TEST_F(BattleRecordPage, SharingLeavesAPictureOfThePage) {
    reachHome();
    openFromList({60, 120});
    wait(3);
    tap("battle_detail/btn_top_share.png");
    wait(1);

    const std::string path = data / "sdcard/screenshot.png";
    EXPECT_EQ(log.count("share to path " + path), 1);
    EXPECT_THAT(printed(), ElementsAre("message Share: Share Success"));
    // is_empty throws if the path does not exist, so a share that created nothing fails here too.
    EXPECT_FALSE(std::filesystem::is_empty(data / "shared"));

    const auto picture = Image::load(path);
    ASSERT_TRUE(picture);
    const auto dots = boxesOf(kDot);
    const Vec2 between = (dots.at(0).center() + dots.at(1).center()) / 2;
    EXPECT_TRUE(isOnPath(*picture, between));
    // Both hits belong to the first row, so the path between them is level and a point 80 higher
    // must miss it.
    EXPECT_FALSE(isOnPath(*picture, between + Vec2{0, 80}));
}

}  // namespace
}  // namespace testing_support
