/*
 * Follows players' games from play to the record list and on to the single record. One test writes
 * the rows directly with SQL to control owners and order; the other creates a player, plays a race
 * and a battle, restarts and looks for everything again. The second therefore depends on each step
 * before it, from the photo to the finished games.
 */
#include "Support/ProfileTest.h"

namespace testing_support {
namespace {

using namespace testing;
using namespace vantor;

constexpr auto kRecords = "profile/btn_top_record.png";

class RecordList : public ProfileTest {
protected:
    /// Creates Ada with a photo from the album, and answers the cropped file.
    std::string createAda() {
        openNewForm();
        enter(kNameFrame, "Ada");
        play("photo " + writePicture("holiday.png", {800, 600}, kRed, kRed));
        tap(kPhotoButton);
        tap(kAlbum);
        wait(0.1);
        saveCrop();
        tap(kOk);
        back();
        return cropPath(crops().at(0));
    }

    void startGameAsAda(int mode) {
        // The player is put on the list by hand before the station announces the start, so that
        // the game is recorded under Ada.
        reachCheckIn(mode, {1});
        tap("check_in/checkin_list_btn_add.png");
        tap("Ada");
        send({Station::kStartIn1});
        wait(3);
    }
};

TEST_F(RecordList, ListsOnlyThePlayersOwnGamesNewestFirstAndOpensTheOneTapped) {
    storePlayers({"Ada", "Bo"});
    // Race 3, round 5, belongs to Bo and must be missing from Ada's list.
    sql("INSERT INTO record (id, game_round, play_date_time) VALUES (1, 1, 'Mon'), (2, 3, 'Wed'), (3, 5, 'Fri');"
        "INSERT INTO race_record_player_relation (racing_id, player_id, rank) VALUES (1, 1, 1), (2, 1, 1), (3, 2, 1);"
        "INSERT INTO battle_record (id, game_round, play_date_time) VALUES (1, 2, 'Tue'), (2, 4, 'Thu');"
        "INSERT INTO battle_record_player_relation VALUES (1, 1), (2, 1)");
    openPlayer("Ada");
    tap(kRecords);
    // Races come before battles, and newest first holds only within each group: Monday's race
    // stands above Thursday's battle.
    const Names rows{"RACE 3 - Wed", "RACE 1 - Mon", "BATTLE 4 - Thu", "BATTLE 2 - Tue"};
    EXPECT_EQ(texts(), rows);

    for (const auto& [row, page, date] : {std::tuple{rows[1], "RaceRecord", "Mon"}, {rows[3], "BattleRecord", "Tue"}}) {
        tap(row);
        EXPECT_EQ(pageName(), page);
        EXPECT_TRUE(shows(date));
        tap(kBack);
        EXPECT_EQ(texts(), rows);
    }
}

TEST_F(RecordList, ANewPlayerRacesAndBattlesAndFindsItAllAfterARestart) {
    const std::string photo = createAda();

    startGameAsAda(Station::kRaceMode);
    // The loop sends one crossing more than there are laps, because the crossing with 0 laps flown
    // only starts the first lap.
    for (int lapsFlown = 0; lapsFlown <= Station::kLaps; ++lapsFlown) {
        send({Station::crossing(1, lapsFlown)});
        wait(21);
    }
    tap("racing/racing_bottom_btn_home.png");
    wait(1.5);

    startGameAsAda(Station::kBattleMode);
    send({Station::kDestroyed});
    wait(7);

    // After a restart, what is shown must come from storage and not from memory.
    restart();
    reachHome();
    openPlayer("Ada");
    EXPECT_EQ(colorOf(photo), kRed);

    Names icons;
    // pictures gives only what is on screen, so the icons are gathered at five scroll positions.
    // Duplicates do no harm to the checks below.
    for (int step = 0; step < 5; ++step) {
        std::ranges::copy(pictures(), std::back_inserter(icons));
        Input::instance().wheelTurned({600, 300}, -4);
        wait(1);
    }
    for (const std::string earned :
         {"race_60_mins", "racing_champion_10", "all_racing_lap_10", "finish_3_mins", "battle_win_10", "new_profile"}) {
        EXPECT_THAT(icons, Contains("profile/achievement_icon_" + earned + ".png"));
    }
    EXPECT_THAT(icons, Not(Contains("profile/achievement_icon_get_all.png")));

    tap(kRecords);
    const Names rows = texts();
    // The battle is number 2 although it is the first battle, as both modes share one count of
    // rounds.
    ASSERT_THAT(rows, ElementsAre(StartsWith("RACE 1 - "), StartsWith("BATTLE 2 - ")));
    tap(rows[0]);
    wait(3);
    EXPECT_TRUE(shows("Ada"));
    EXPECT_TRUE(shows(photo));
    back();
    tap(rows[1]);
    EXPECT_EQ(pageName(), "BattleRecord");
}

}  // namespace
}  // namespace testing_support
