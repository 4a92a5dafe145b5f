/*
 * Checks what a race leaves in the database: lap times, ranks, the game's number and the
 * achievements of players with profiles. Races are flown through station commands and ended by
 * kEnd or stored by a read-back, and the tests then query the tables directly. A later store of
 * the same race replaces its rows and recounts the progress, so a win can move from one player to
 * another. Other tests make inserts fail or let a second connection read or write meanwhile, to
 * show that a store happens wholly or not at all.
 */
#include <fmt/core.h>

#include "Core/Files.h"
#include "Support/RaceTest.h"

namespace testing_support {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class RaceStorage : public RaceTest {
protected:
    /// "id:quantity" of every achievement that the player has any progress on.
    Names progressOf(int player) const {
        return database().run(
            fmt::format("SELECT achievement_id || ':' || current_quantity FROM achievement_player_relation "
                        "WHERE player_id = {} AND current_quantity > 0 ORDER BY achievement_id",
                        player));
    }
};

TEST_F(RaceStorage, LapTimesAreTrueToATickWhereverInAFrameTheirCommandsFall) {
    checkIn({1, 2, 3, 4, 5, 6, 7, 8});
    for (int drone = 1; drone <= 8; ++drone) {
        // Not a whole number of frames, so each drone's commands fall at other points within a
        // frame. Lap times that differ by drone also show up any mixing of rows.
        wait(0.0047);
        flyLaps({{drone, {3 + drone * 0.0041, 4 - drone * 0.0067, 2 + drone * 0.0113}}});
    }
    wait(0.01);
    for (int drone = 1; drone <= 8; ++drone) {
        const std::vector<double> flown{3 + drone * 0.0041, 4 - drone * 0.0067, 2 + drone * 0.0113};
        EXPECT_THAT(storedLaps(drone), Pointwise(FloatNear(0.01f), flown)) << "drone " << drone;
    }
}

TEST_F(RaceStorage, AnEndStoresEveryContestantOnceAsFarAsTheyHaveCome) {
    data.write("settings.json", R"({"racing_time": 41})");
    checkIn({5, 2, 8});
    // Drone 8 finishes at 10 + 11 + 11.5 = 32.5 s. Drone 2 ended its second lap at 25 s, so its
    // third stands at 7.5 s, unfinished. Both average 32.5 / 3 = 10.83, stored as 10. Drone 5
    // never started and gets -1 throughout.
    flyLaps({{8, {10, 11, 11.5}}, {2, {12, 13}}});
    // After the forced end the crossing no longer finishes drone 2's lap, and the second end adds
    // no second race.
    send({kForcedEnd, crossing(2, 3), kEnd});
    wait(20);

    EXPECT_THAT(database().run("SELECT id, game_round, round(game_used_time, 1), num_players FROM record"),
                ElementsAre("1|42|32.5|3"));
    EXPECT_THAT(
        stored("rank, drone_id, player_id, round(lap3_time, 1), round(total_time, 1), average_time, finish_lap3"),
        ElementsAre("1|8|-991|11.5|32.5|10.0|1", "2|2|-997|7.5|32.5|10.0|0", "3|5|-994|-1.0|-1.0|-1.0|0"));
    EXPECT_EQ(gameCounter(), 42);
    EXPECT_EQ(database().number("SELECT count(*) FROM achievement_player_relation"), 0);
}

TEST_F(RaceStorage, ProgressCountsAllOfAPlayersRacesUpToEachCap) {
    checkInProfiles({"Ada", "Bo"});
    // Ada gets 130 races of 35 s: three with six players, 30 wins and 11 with all laps finished.
    // With the race flown below that makes 75 whole minutes, 31 wins and 12 full races.
    // Achievements with a lower cap stop there, such as 6 at 60, 10 at 10 and 11 at 25.
    database().run(R"(
        WITH RECURSIVE n(id) AS (SELECT 1 UNION SELECT id + 1 FROM n WHERE id < 130)
        INSERT INTO record SELECT id, id, '', 35, CASE WHEN id <= 3 THEN 6 ELSE 2 END FROM n;
        INSERT INTO race_record_player_relation
        SELECT id, 1, CASE WHEN id <= 30 THEN 1 ELSE 2 END, 9, 9, 9, 9, 27, 1, 1, id <= 11, 1 FROM record)");
    flyLaps({{1, {1, 1, 1}}, {2, {2}}});
    send({kEnd});

    EXPECT_THAT(progressOf(1), ElementsAre("6:60", "7:75", "8:75", "9:75", "10:10", "11:25", "12:31", "13:31", "14:10",
                                           "15:12", "16:12", "17:12", "31:50", "33:3"));
    EXPECT_THAT(progressOf(2), ElementsAre("31:1"));
    // Rows are also stored for achievements without progress, which progressOf leaves out.
    EXPECT_EQ(database().number("SELECT count(*) FROM achievement_player_relation"), 32);
}

TEST_F(RaceStorage, MinutesRacedAddUpEachRaceAsItsNearestHundredth) {
    // The two add up to 120 s, exactly two minutes. A sum just below that, cut to whole minutes,
    // would count only one.
    for (const double seconds : {55.55, 64.45}) {
        checkInProfiles({"Ada"});
        send({crossing(1, 0)});
        wait(seconds);
        send({kEnd});
    }
    // 119.9999962 s as the floats of the two add up.
    EXPECT_THAT(progressOf(1), ElementsAre("6:2", "7:2", "8:2", "9:2", "10:2", "11:2", "12:2", "13:2"));
}

TEST_F(RaceStorage, AReadBackThatChangesTheWinnerMovesTheWin) {
    checkInProfiles({"Ada", "Bo"});
    flyLaps({{1, {1, 1, 1}}});
    send({kEnd});
    // Bo now has two finished laps to Ada's one. Ada loses the win and also the credit for three
    // finished laps, and keeps only the race itself.
    readBack({recordOf(1, {100}), recordOf(2, {100, 100})});
    EXPECT_THAT(progressOf(1), ElementsAre("31:1"));
    EXPECT_THAT(progressOf(2), ElementsAre("10:1", "11:1", "12:1", "13:1", "31:1"));
}

TEST_F(RaceStorage, ARaceThatOnlyAReadBackHasStoredStillUsesUpItsNumber) {
    checkIn({1});
    readBack({recordOf(1, {100, 100, 100})});
    // The race before was never started, but its stored round 1 is taken, so this one becomes
    // round 2.
    send({kRaceMode, kStartIn1, kEnd});
    EXPECT_THAT(database().run("SELECT game_round FROM record"), ElementsAre("1", "2"));
}

TEST_F(RaceStorage, AStoreThatFailsLeavesNothingHalfDoneAndTheNextOneMakesUpForIt) {
    checkInProfiles({"Ada", "Bo"});
    // Only drone 2's row is refused. The record and drone 1's row would go in, so they have to be
    // rolled back with it.
    database().refuseInserts("race_record_player_relation", "NEW.drone_id = 2");
    send({kEnd});
    EXPECT_THAT(database().run("SELECT id FROM record"), IsEmpty());
    EXPECT_THAT(stored("rank"), IsEmpty());

    // The id that the failed store would have had now belongs to another race.
    database().acceptInserts("race_record_player_relation");
    database().run("INSERT INTO record VALUES (1, 77, '', 0, 0)");
    readBack({recordOf(1, {100})});
    // The laps were stored by the read-back before. Now the achievements fail, and the new lap of
    // 20 s must not stay without them.
    database().refuseInserts("achievement_player_relation", "NEW.player_id = 2");
    readBack({recordOf(1, {200})});
    EXPECT_THAT(storedLaps(1), ElementsAre(10, -1, -1));
    EXPECT_EQ(log.count("could not be stored"), 2);

    database().acceptInserts("achievement_player_relation");
    readBack({recordOf(1, {300})});
    // The race takes id 2, since id 1 is now another's, but keeps its own round 1.
    EXPECT_THAT(database().run("SELECT id, game_round FROM record ORDER BY id"), ElementsAre("1|77", "2|1"));
    EXPECT_THAT(stored("racing_id, lap1_time"), ElementsAre("2|30.0", "2|-1.0"));
}

TEST_F(RaceStorage, AnotherProgramThatHoldsAReadOpenAcrossTheEndCostsNothing) {
    checkInProfiles({"Ada", "Bo"});
    flyLaps({{1, {10, 11, 12}}, {2, {10.5, 11}}});
    const DatabaseFile reader = database();
    // BEGIN alone takes no snapshot in SQLite; the SELECT does. Until COMMIT this reader therefore
    // goes on seeing no race, although the game has stored one.
    reader.run("BEGIN; SELECT count(*) FROM record");
    send({kEnd});
    wait(5);
    EXPECT_THAT(reader.run("SELECT count(*) FROM record"), ElementsAre("0"));
    reader.run("COMMIT");

    EXPECT_EQ(log.count("could not be stored"), 0);
    // Drone 2's third lap was still running at the end, 33 - 21.5 = 11.5 s in, so the totals are
    // equal and the finished laps decide.
    EXPECT_THAT(stored("rank, drone_id, round(total_time, 1)"), ElementsAre("1|1|33.0", "2|2|33.0"));
    EXPECT_THAT(progressOf(1), ElementsAre("10:1", "11:1", "12:1", "13:1", "14:1", "15:1", "16:1", "17:1", "31:1"));
}

TEST_F(RaceStorage, AnotherProgramThatReadsFromBeforeTheStartCostsNoGame) {
    checkIn({1});
    flyLaps({{1, {10, 11, 12}}});
    send({kEnd});
    quit();
    const DatabaseFile reader = database();
    reader.run("BEGIN; SELECT count(*) FROM record");

    for (int race = 0; race < 2; ++race) {
        checkIn({1, 2});
        flyLaps({{1, {10, 11, 12}}, {2, {10.5, 11}}});
        send({kEnd});
        wait(5);
    }
    EXPECT_THAT(reader.run("SELECT count(*) FROM record"), ElementsAre("1"));
    reader.run("COMMIT");
    EXPECT_THAT(reader.run("SELECT count(*) FROM record"), ElementsAre("3"));
    EXPECT_EQ(log.count("could not be stored"), 0);
    // With a rollback journal the open read would block the game's commits. Readers and a writer
    // get along only under write-ahead logging.
    EXPECT_EQ(log.count("Keeping the rollback journal"), 0);
}

TEST_F(RaceStorage, AStoreRightAfterAnotherProgramsWriteCountsThatWriteToo) {
    checkInProfiles({"Ada", "Bo"});
    flyLaps({{1, {10, 11, 12}}, {2, {10.5, 11}}});
    send({kEnd});
    database().run(R"(INSERT INTO record VALUES (50, 50, '', 600, 2);
                      INSERT INTO race_record_player_relation VALUES (50, 1, 1, 200, 200, 200, 200, 600, 1, 1, 1, 1),
                                                                     (50, 2, 2, 200, 200, 200, 200, 600, 1, 1, 1, 2))");
    // Turns the race round: Bo's 30 s now beat Ada's 33 s. Each player then has one win, two full
    // races and, with the 600 s of the other race, ten whole minutes.
    readBack({recordOf(1, {100, 110, 120}), recordOf(2, {100, 100, 100})});

    // The read-back gives Bo the win, and the other program's race gave it to Ada.
    for (const int player : {1, 2}) {
        EXPECT_THAT(progressOf(player), ElementsAre("6:10", "7:10", "8:10", "9:10", "10:1", "11:1", "12:1", "13:1",
                                                    "14:2", "15:2", "16:2", "17:2", "31:2"))
            << player;
    }
}

TEST_F(RaceStorage, ARaceThatCannotBeStoredSaysSoOnceOverItsResults) {
    constexpr auto kNotice = "The race could not be saved.";
    checkIn({1, 2});
    flyLaps({{1, {10, 11, 12}}, {2, {10.5, 11}}});
    // The condition 1 is true for any row, so the store at the end and the one after the read-back
    // both fail, yet one notice appears.
    database().refuseInserts("record", "1");
    send({kEnd});
    wait(12);
    readBack({recordOf(2, {100, 100, 100})});
    EXPECT_THAT(texts(), Contains(kNotice).Times(1));

    tap("options/options_ok.png");
    EXPECT_FALSE(shows(kNotice));
    wait(5);
    EXPECT_EQ(pageName(), "Racing");
    EXPECT_THAT(texts(), Contains("00:30:00"));
    // The race uses up its number even though it was not stored.
    EXPECT_EQ(gameCounter(), 1);
}

TEST_F(RaceStorage, TheExampleScriptPlaysAWholeRaceOnAnyScreenWithOrWithoutTheOverlays) {
    for (const PixelSize screen : {kWideScreen, kNarrowScreen}) {
        options.runtime.windowSize = screen;
        play(readFile(VANTOR_SOURCE_DIR "/Examples/race.script"));
        EXPECT_THAT(detailNames(), ElementsAre("ID2", "ID1", "ID3", "ID5", "ID4", "ID6", "ID7", "ID8"));
        EXPECT_THAT(storedLaps(2), ElementsAre(12.7f, 11.2f, 16.9f));
        EXPECT_THAT(storedLaps(8), ElementsAre(15.6f, 18.3f, 23.9f));

        quit();
        // Takes effect in the second pass, which therefore plays the same script without the two
        // overlays that the first pass had.
        data.write("settings.json", R"({"isDontShowAgainWaitingStatus": true, "isDontShowAgainCheckIn": true})");
    }
    // Two races of eight drones, each with its third lap finished.
    EXPECT_THAT(stored("finish_lap3"), ElementsAreArray(Names(16, "1")));
    EXPECT_EQ(log.count("up swap check"), 2);
    EXPECT_EQ(log.count("down swap check"), 2);
}

}  // namespace
}  // namespace testing_support
