/*
 * Exercises the check-in page, where drones report in by station codes, players are assigned to
 * them and a start code turns the rows into Config::contestants. Most tests bring the page up with
 * reachCheckIn, send further codes or taps, and then compare the visible texts or the contestant
 * list. That list is shared state: it fills the rows when the page opens and is emptied by going
 * back. Stored players have to be in the database before the page is reached.
 */
#include <limits>

#include "CheckIn/CheckIn.h"
#include "Database/Database.h"
#include "ImagePicker/ImagePicker.h"
#include "Natives.h"
#include "Racing/Racing.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kFree = "Add/Select profile";
constexpr auto kDuplicate = "The player is already exist.";
constexpr auto kAddButton = "check_in/checkin_list_btn_add.png";
constexpr auto kDeleteButton = "check_in/checkin_list_btn_del.png";

class CheckInPage : public GameTest {
protected:
    // Players are inserted as unstored, and the database gives them their ids; the first one gets
    // 1. A failed assertion leaves this helper but not the calling test.
    void storePlayers(const Names& names) {
        launch();
        for (const std::string& name : names) {
            const auto player = PlayerModel::create(name, "", "", "");
            player->setId(PlayerModel::kUnstored);
            ASSERT_TRUE(Database::getIntance().insertPlayer(*player));
        }
    }

    /// Taps the row of this drone, and then a player in the list.
    void pick(int drone, const std::string& name) {
        tap(std::to_string(drone));
        tap(name);
    }

    // Renders each contestant as one line, so that a single comparison covers name, id, drone and
    // order.
    static Names contestants() {
        Names described;
        for (const auto& player : Config::contestants) {
            described.push_back(fmt::format("{} id {} drone {}", player->name, player->id, player->droneId));
        }
        return described;
    }
};

TEST_F(CheckInPage, EachDroneGetsOneRowInTheOrderItReportedDownOneColumnAndThenTheOther) {
    // Drone 3 reports twice but keeps its one row.
    reachCheckIn(Station::kRaceMode, {3, 1, 3, 7});
    EXPECT_THAT(texts(), ElementsAre("3", kFree, "1", kFree, "7", kFree));

    // Drones 3, 1 and 7 have rows already, so the order becomes 3, 1, 7, 8 and then 6, 5, 4, 2 in
    // the other column. The two frame pictures alternate by row, which makes 8 the second odd row
    // and 2 the fourth.
    send({8, 7, 6, 5, 4, 3, 2, 1});
    const auto even = boxesOf("check_in/checkin_list_frame_1.png");
    const auto odd = boxesOf("check_in/checkin_list_frame_2.png");
    ASSERT_THAT(even, SizeIs(4));
    ASSERT_THAT(odd, SizeIs(4));
    EXPECT_NEAR(even[0].left(), Config::leftRightMargin + 37.5f, 0.01);
    EXPECT_NEAR(even[2].left(), Config::centerX + 37.5f, 0.01);
    EXPECT_THAT((std::array{even[0].top(), even[2].top()}), Each(472));
    EXPECT_EQ(odd[0].top(), even[0].bottom() - 24);
    EXPECT_TRUE(odd[1].contains(boxOf("8").center()));
    EXPECT_TRUE(odd[3].contains(boxOf("2").center()));
    EXPECT_GT(odd[3].bottom(), 0);
}

TEST_F(CheckInPage, EveryOtherCodeIsIgnored) {
    reachCheckIn(Station::kBattleMode, {2});
    // 257 would pass for drone 1 if codes were cut to a byte, and 256 + kStartIn1 for a start.
    send({std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 256 + 1, 256 + Station::kStartIn1});
    for (int code = -8; code < 256; ++code) {
        // Codes 1 to 8 are left out because they add rows; 114 to 116 are the only others skipped.
        if ((code < 1 || code > 8) && (code < 114 || code > 116)) send({code});
    }
    EXPECT_EQ(pageName(), "CheckIn");
    EXPECT_THAT(texts(), ElementsAre("2", kFree));
}

TEST_F(CheckInPage, AStartBeforeAnyDroneIsIgnoredAndThePageGoesOnListening) {
    reachCheckIn(Station::kRaceMode);
    send({Station::kStartIn3});
    EXPECT_EQ(pageName(), "CheckIn");

    send({4, Station::kStartIn3});
    EXPECT_NE(pageName(), "CheckIn");
    // A row without a player starts as a guest, whose id is the drone number minus 999: 4 - 999 =
    // -995.
    EXPECT_THAT(contestants(), ElementsAre("ID4 id -995 drone 4"));
}

TEST_F(CheckInPage, GoingBackForgetsTheGroup) {
    for (const auto* leave : {"back", "tap profile/btn_top_back.png"}) {
        reachWaiting();
        // The group is planted before the page opens, which shows that the page builds rows from
        // it without any drone reporting.
        Config::contestants = {PlayerModel::createGuest(5)};
        reachCheckIn(Station::kRaceMode);
        EXPECT_TRUE(shows("ID5"));

        play(leave);
        EXPECT_EQ(pageName(), "WaitingStatus") << leave;
        EXPECT_THAT(contestants(), IsEmpty()) << leave;
    }
}

TEST_F(CheckInPage, PlayersAndGuestsStartInRowOrderAndGetTheirRowsBackAfterwards) {
    storePlayers({"Ada"});
    for (const auto& [mode, game] : {std::pair{Station::kRaceMode, "Racing"}, {Station::kBattleMode, "Battle"}}) {
        reachCheckIn(mode, {5, 2});
        pick(2, "Ada");
        send({Station::kStartIn2});
        EXPECT_EQ(pageName(), game);
        // The order is that of the rows, not of the picks: drone 5 comes first although Ada was
        // the one chosen.
        EXPECT_THAT(contestants(), ElementsAre("ID5 id -994 drone 5", "Ada id 1 drone 2"));

        // Drones 5 and 2 get their rows from the kept group, so the report of 2 adds nothing and 1
        // becomes a new free row. The former guest now counts as taken and shows its name.
        reachCheckIn(Station::kBackToCheckIn, {2, 1});
        EXPECT_THAT(texts(), ElementsAre("5", "ID5", "2", "Ada", "1", kFree));
        EXPECT_THAT(boxesOf("check_in/checkin_list_status_green.png"), SizeIs(2));
        EXPECT_THAT(boxesOf("head_image/head_image_check_in.png"), SizeIs(2));
        // Going back empties the group; otherwise the second mode would begin with the rows of the
        // first.
        back();
    }
}

TEST_F(CheckInPage, APlayerFliesOneDroneButMayMoveToAnother) {
    storePlayers({"Ada"});
    reachCheckIn(Station::kRaceMode, {1, 2});
    pick(1, "Ada");
    // The second pick is refused with a notice, and Ada stays with drone 1.
    pick(2, "Ada");
    EXPECT_THAT(texts(), ElementsAre("1", "Ada", "2", kFree, kDuplicate));

    // A drone that reports in now gets its row beneath the notice.
    send({3});
    // While the notice is up, this tap closes it and does not open the player list.
    tap(kAddButton);
    EXPECT_THAT(texts(), ElementsAre("1", "Ada", "2", kFree, "3", kFree));

    // Deleting frees row 1, after which Ada can be picked for drone 2 without a notice.
    tap(kDeleteButton);
    EXPECT_FALSE(shows("head_image/head_image_check_in.png"));
    pick(2, "Ada");
    tap("Ada");
    tap(kAddButton);
    tap("Ada");
    send({Station::kStartIn1});
    // Ada ends on drone 3, and the two rows she left fall back to guests.
    EXPECT_THAT(contestants(), ElementsAre("ID1 id -998 drone 1", "ID2 id -997 drone 2", "Ada id 1 drone 3"));
}

TEST_F(CheckInPage, DronesReportInWhileAPlayerIsBeingPicked) {
    storePlayers({"Ada"});
    reachCheckIn(Station::kRaceMode, {1});
    // The list is opened for row 1 and seven rows are added beneath it. The choice must still land
    // in row 1, whose name is the second text on the page.
    tap(kAddButton);
    send({2, 3, 4, 5, 6, 7, 8});
    tap("Ada");
    EXPECT_THAT(boxesOf(kFree), SizeIs(7));
    EXPECT_EQ(texts().at(1), "Ada");
}

TEST_F(CheckInPage, AStartDropsEveryPageThatLiesOverItAndALatePhotoReachesNobody) {
    // Each script extends the one before it, so the start finds one, two or three pages lying over
    // the check-in.
    const std::string list = fmt::format("tap {}\n", kAddButton);
    const std::string form = list + "tap profile/btn_top_new_profile.png\n";
    const std::string crop = form + "photo " VANTOR_BUILD_DIR
                                    "/assets/images_iphone/main_menu/logo.png\n"
                                    "tap profile/btn_new_profile_edit.png\n"
                                    "tap profile/profile_btn_select_album.png\n"
                                    "wait 1\n";
    for (const auto& [way, top] : {std::pair{list, "SetupProfile"}, {form, "NewProfile"}, {crop, "CropImage"}}) {
        SCOPED_TRACE(top);
        restart();
        reachCheckIn(Station::kRaceMode, {1});
        play(way);
        ASSERT_EQ(pageName(), top);

        send({Station::kStartIn1});
        // The picker must have let go of its page by now, because the photo delivered next would
        // otherwise go to a page that is gone.
        EXPECT_EQ(ImagePicker::delegate, nullptr);
        deliver([] { ImagePickerDelegateAndroid_didFinishPickingImage("late.png"); });
        EXPECT_EQ(VTRecorder::delegate, &page<Racing>());

        // Nothing is left beneath the game.
        deliver([] { Director::instance().popScene(); });
        EXPECT_TRUE(hasEnded());
    }
}

TEST_F(CheckInPage, GuestsStillPlayWhenTheDatabaseIsDamagedAndTheFileIsLeftAlone) {
    const std::string rubbish(4096, 'x');
    const std::string file = data.write("vantor.db", rubbish);
    reachHome();
    tap("options/options_ok.png");
    reachCheckIn(Station::kRaceMode, {1});
    // Opening the player list and leaving it again has to work without a readable database.
    tap(kAddButton);
    back();
    send({Station::kStartIn1, Station::crossing(1, 0), Station::kEnd});
    EXPECT_EQ(pageName(), "Racing");

    // The game quits before the checks, so that anything written while closing down would show in
    // the file as well.
    quit();
    EXPECT_EQ(log.count("创建表失败"), 6);
    EXPECT_EQ(readFile(file), rubbish);
}

}  // namespace
}  // namespace testing_support
