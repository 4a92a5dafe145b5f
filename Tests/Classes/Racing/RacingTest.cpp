/*
 * Flies races through the app's own pages and compares what the boards, the record page, the sound
 * log and the database say with times worked out by hand. A test checks drones in, sends station
 * commands and crossings, lets time pass with wait, and then reads the texts and pictures on
 * screen or the stored rows. In crossing(drone, n), n is 0 for the start and otherwise the lap
 * that the crossing ends. The database outlives a single race within a test, so a test that runs
 * several must pick the newest rows, expect the older ones too, or delete them.
 */
#include <functional>

#include <fmt/core.h>

#include "Core/Settings.h"
#include "RaceRecord/RaceRecord.h"
#include "RacingOverview/RacingOverview.h"
#include "Support/RaceTest.h"

namespace testing_support {
namespace {

// Adds to the fixture what several race tests share: telling the two boards apart, reading the top
// of the ranking, and reaching the newest record. The word AVERAGE serves as the mark of the
// detail board.
class Race : public RaceTest {
protected:
    bool showsDetailBoard() { return shows("AVERAGE"); }
    /// The top rows of the detail board.
    Names leaders(long rows = 2) {
        // The board must show at least as many names as rows asks for, since the range is cut
        // without a check.
        const Names names = detailNames();
        return {names.begin(), names.begin() + rows};
    }

    /// Over the race, as the record list opens it.
    void openNewestRecord() {
        const auto record = make<RecordModel>();
        // Only the id is filled in, and it comes from the highest one stored, so the race must
        // have been written to the database before this is called.
        record->id = static_cast<int>(database().number("SELECT max(id) FROM record"));
        pushScene([&] { return RaceRecord::createScene(record); });
    }

    float storedUsedTime() const {
        // Several races may be stored by now; the descending order puts the newest first, which is
        // the one the tests mean.
        return static_cast<float>(database().number("SELECT game_used_time FROM record ORDER BY id DESC"));
    }
};

TEST_F(Race, TheCountdownBeginsWhereTheStartCommandSaysAndLeavesNothingBehind) {
    // Spells out the countdown from the pictures on screen. It takes the one character that
    // follows the prefix in each large letter's file name, so "go" comes from two pictures.
    const auto bigLetters = [this] {
        std::string letters;
        for (const std::string& picture : pictures()) {
            if (picture.ends_with("_xl.png")) letters += picture[std::string("font_image/letter_").size()];
        }
        return letters;
    };
    reachCheckIn(kRaceMode, {1});
    for (const auto& [start, steps] :
         {std::pair(kStartIn3, Names{"3", "2", "1", "go"}), std::pair(kStartIn2, Names{"2", "1", "go"}),
          std::pair(kStartIn1, Names{"1", "go"})}) {
        send({start});
        // Half a second in, the samples fall in the middle of the one-second steps: from three, at
        // 0.5, 1.5, 2.5 and 3.5 seconds. That keeps them clear of the moments at which the letters
        // change.
        wait(0.5);
        for (const std::string& step : steps) {
            EXPECT_EQ(bigLetters(), step);
            wait(1);
        }
        // By now the last step is over. A letter left behind would show up here, as its picture
        // lies under font_image.
        for (const std::string& picture : pictures()) EXPECT_THAT(picture, testing::StartsWith("racing/"));
        EXPECT_FALSE(shows("racing/get_ready_img.png"));
        EXPECT_TRUE(shows("00:00:00"));
        // Returns to check-in with the drone still listed, so that the next start command finds
        // the same situation.
        send({kBackToCheckIn});
    }
}

TEST_F(Race, TheFirstCrossingStartsTheClockEvenDuringTheCountdown) {
    startGame(kRaceMode, {1, 2}, kStartIn3);
    wait(0.5);
    send({crossing(7, 0)});  // not even one of this race's drones
    wait(1);
    // One second has passed since the crossing but only 1.5 since the start command, so the clock
    // already runs while a countdown from three would still be going.
    EXPECT_THAT(texts(), IsSupersetOf({"RACING 01", "00:01:00"}));
    EXPECT_EQ(music(), "sound/bg/dynamo-no-rhythm-synth_16bit 44hz MONO.mp3");
}

TEST_F(Race, EveryLapTotalAndClockIsItsTicksInHundredthsOnEveryPageAndAsStored) {
    struct Case {
        // The averages drop the fraction of a second: 110.01 + 256.01 + 359.99 is 726.01, a third
        // of it is 242.003, and 04:02:00 is shown. Likewise 658.86 gives 219.62 and shows as
        // 03:39:00.
        std::vector<double> laps;
        Names shown;  ///< the three laps, the average and the total
        // The three laps in seconds, then the total, which is why the lap comparison below stops
        // one short of the end.
        std::vector<float> stored;
    };
    for (const Case& race : {
             Case{{60, 60, 60}, {"01:00:00", "01:00:00", "01:00:00", "01:00:00", "03:00:00"}, {60, 60, 60, 180}},
             Case{{110.01, 256.01, 359.99},
                  {"01:50:01", "04:16:01", "05:59:99", "04:02:00", "12:06:01"},
                  {110.01f, 256.01f, 359.99f, 726.01f}},
             Case{{255.99, 42.87, 360},
                  {"04:15:99", "00:42:87", "06:00:00", "03:39:00", "10:58:86"},
                  {255.99f, 42.87f, 360, 658.86f}},
         }) {
        SCOPED_TRACE(race.shown.back());
        checkIn({1});
        flyLaps({{1, race.laps}});
        wait(14);                                         // the finish card and the end show
        EXPECT_EQ(boxesOf(race.shown.back()).size(), 2);  // the live board's total, and the clock that stopped with it
        showDetail();
        EXPECT_THAT(detailTimes("ID1"), ElementsAreArray(race.shown));
        const std::vector<float> laps = storedLaps(1);
        EXPECT_THAT(laps, ElementsAreArray(race.stored.begin(), race.stored.end() - 1));
        // With one drone per race, the highest racing_id belongs to the race just flown.
        EXPECT_EQ(static_cast<float>(
                      database().number("SELECT total_time FROM race_record_player_relation ORDER BY racing_id DESC")),
                  race.stored.back());
        // The drone's start sets the clock going and its last finish stops it, so the time used
        // equals its total.
        EXPECT_EQ(storedUsedTime(), race.stored.back());

        openNewestRecord();
        EXPECT_THAT(detailTimes("ID1"), ElementsAreArray(race.shown));
        quit();
    }
}

TEST_F(Race, TheClockReadsItsTicksInHundredthsUntilTheLimitDisqualifiesEveryDroneThatHasNotStarted) {
    checkIn({1, 2});
    send({crossing(7, 0)});  // no drone of this race: the clock alone runs
    int now = 0;
    for (const auto& [ticks, shown] :
         {std::pair(100, "00:01:00"), std::pair(11'001, "01:50:01"), std::pair(25'600, "04:16:00"),
          std::pair(25'601, "04:16:01"), std::pair(35'999, "05:59:99"), std::pair(36'000, "06:00:00"),
          std::pair(36'001, "06:00:00"), std::pair(40'000, "06:00:00")}) {
        // The exchange yields the previous tick count and stores the new one, so only the
        // difference is waited: from 100 to 11,001 ticks that is 109.01 seconds.
        wait((ticks - std::exchange(now, ticks)) / 100.0);
        EXPECT_TRUE(shows(shown)) << ticks << " ticks";
        // Reaching the limit is what ends this race: nothing is stored at 35,999 ticks, and at
        // 36,000 both drones have a row.
        EXPECT_EQ(stored("rank").size(), ticks < 36'000 ? 0 : 2) << ticks << " ticks";
    }
    EXPECT_EQ(storedUsedTime(), 360);
}

TEST_F(Race, NothingThatCrossesAfterTheEndChangesTheRace) {
    checkIn({1, 2, 3});
    // Drone 1 is done after 30 seconds, while drone 2 has been in its third lap since second 20.
    // The 4 seconds that follow make that lap 14 and the total 34, whose third, 11.33, is kept as
    // 11.
    flyLaps({{1, {10, 10, 10}}, {2, {10, 10}}});
    wait(4);
    send({kEnd});
    wait(14);  // the end show
    showDetail();
    const Names boards = texts();
    // Taken after the end show, when the race is already stored, so that a late crossing that
    // rewrote a row would be noticed.
    const Names rows = stored("drone_id, lap1_time, lap3_time, finish_lap3, average_time, total_time");
    const long sounds = log.count("play sound");

    // These would finish drone 2's open lap, start drone 3 and repeat a lap of drone 1, had the
    // race still been on.
    send({crossing(2, 3), crossing(3, 0), crossing(1, 1)});
    wait(1);
    EXPECT_EQ(texts(), boards);
    EXPECT_FALSE(shows("racing/racing_finish_txt_finish.png"));
    EXPECT_EQ(log.count("play sound"), sounds);
    EXPECT_EQ(stored("drone_id, lap1_time, lap3_time, finish_lap3, average_time, total_time"), rows);
    EXPECT_THAT(rows, ElementsAre("1|10.0|10.0|1|10.0|30.0", "2|10.0|14.0|0|11.0|34.0", "3|-1.0|-1.0|0|-1.0|-1.0"));
    EXPECT_THAT(detailTimes("ID2"), ElementsAre("00:10:00", "00:10:00", "00:14:00", "00:11:00", "00:34:00"));

    // Nor before the first start: the clock stays where it was.
    quit();
    checkIn({1});
    send({kEnd, crossing(1, 0)});
    wait(0.5);
    EXPECT_EQ(boxesOf("00:00:00").size(), 1);
    // The first three rows are from the race before; the last is this one, where -1 stands for a
    // lap that was not started.
    EXPECT_THAT(stored("lap1_time"), ElementsAre("10.0", "10.0", "-1.0", "-1.0"));
}

TEST_F(Race, ADroneCutShortInALapHasOneAverageOnTheBoardInTheRecordAndOnItsPage) {
    checkIn({1});
    flyLaps({{1, {10, 10}}});
    // The open lap counts as far as it got: 10 + 10 + 5.5 is 25.5, and a third of that, 8.5, is
    // cut to 8 seconds.
    wait(5.5);
    send({kForcedEnd});
    showDetail();
    EXPECT_THAT(detailTimes("ID1"), ElementsAre("00:10:00", "00:10:00", "00:05:50", "00:08:00", "00:25:50"));
    EXPECT_THAT(stored("average_time, total_time"), ElementsAre("8.0|25.5"));
    openNewestRecord();
    EXPECT_THAT(detailTimes("ID1"), ElementsAre("00:10:00", "00:10:00", "00:05:50", "00:08:00", "00:25:50"));
}

TEST_F(Race, ALapPastTheLimitIsDisqualifiedOnEveryPageWhetherFlownOrReadBackAndOneAtTheLimitIsNot) {
    // What one set of results must look like in every place that shows or stores it. The same
    // checks then serve both for laps flown here and for laps read back from the station.
    struct Verdict {
        Names rankedRows;                    ///< of the detail board, the disqualified last
        std::map<int, Names> finisherTimes;  ///< on the detail board and the record page, by drone
        std::map<int, std::vector<float>> storedLaps;
        Names storedRows;  ///< drone, rank and the finished flags, by rank
    };
    // Must be called with the live board in view, because the first two checks look for its
    // pictures and texts.
    const auto expectEverywhere = [this](const Verdict& verdict) {
        EXPECT_EQ(boxesOf("FINISHED").size(), 2);
        EXPECT_TRUE(shows("racing/racing_overview_3rd_disqualified.png"));
        for (const auto& [drone, laps] : verdict.storedLaps) EXPECT_THAT(storedLaps(drone), ElementsAreArray(laps));
        EXPECT_THAT(stored("drone_id, rank, finish_lap1, finish_lap2, finish_lap3"),
                    ElementsAreArray(verdict.storedRows));
        // The detail board has to come first, as the record page is pushed over the race and would
        // cover it.
        for (const bool isRecordPage : {false, true}) {
            SCOPED_TRACE(isRecordPage ? "the record page" : "the detail board");
            if (isRecordPage) {
                openNewestRecord();
            } else {
                showDetail();
            }
            EXPECT_THAT(leaders(3), ElementsAreArray(verdict.rankedRows));
            for (const auto& [drone, times] : verdict.finisherTimes) {
                EXPECT_THAT(detailTimes(fmt::format("ID{}", drone)), ElementsAreArray(times));
            }
            // The disqualified drone keeps its place in the ranking but its row shows no times,
            // although its laps are in the database.
            EXPECT_THAT(detailTimes(verdict.rankedRows.back()), IsEmpty());
            EXPECT_EQ(boxesOf("racing/racing_detail_3rd_disqualified.png").size(), 1);
        }
        // Closes the record page, under which the detail board is still open, and then goes back
        // to the live board for the next call.
        back();
        tap("racing/racing_arrow_l.png");
    };

    checkIn({1, 2, 3});
    // The third laps lie a hundredth below, on and above the limit of 360 seconds. For drone 1 the
    // total is 379.99, and a third of it, 126.66, shows as 02:06:00.
    flyLaps({{1, {10, 10, 359.99}}, {2, {10, 10, 360}}, {3, {10, 10, 360.01}}});
    wait(12);
    {
        SCOPED_TRACE("flown");
        expectEverywhere({{"ID1", "ID2", "ID3"},
                          {{1, {"00:10:00", "00:10:00", "05:59:99", "02:06:00", "06:19:99"}},
                           {2, {"00:10:00", "00:10:00", "06:00:00", "02:06:00", "06:20:00"}}},
                          {{1, {10, 10, 359.99f}}, {2, {10, 10, 360}}, {3, {10, 10, 360.01f}}},
                          {"1|1|1|1|1", "2|2|1|1|1", "3|3|1|1|0"}});
    }

    // Read-back laps are in tenths of a second, so 3601 is 360.1 seconds. The order is reversed
    // against the flown race, so results left over from it could not pass.
    readBack({recordOf(1, {100, 100, 3601}), recordOf(2, {100, 100, 3600}), recordOf(3, {100, 100, 3599})});
    wait(12);
    {
        SCOPED_TRACE("read back");
        expectEverywhere({{"ID3", "ID2", "ID1"},
                          {{3, {"00:10:00", "00:10:00", "05:59:90", "02:06:00", "06:19:90"}},
                           {2, {"00:10:00", "00:10:00", "06:00:00", "02:06:00", "06:20:00"}}},
                          {{1, {10, 10, 360.1f}}, {2, {10, 10, 360}}, {3, {10, 10, 359.9f}}},
                          {"3|1|1|1|1", "2|2|1|1|1", "1|3|1|1|0"}});
    }
}

TEST_F(Race, CrossingsOutOfTurnAndOtherCommandsChangeNothing) {
    checkIn({1, 2});
    flyLaps({{1, {10.005}}});
    wait(2);
    const Names before = texts();
    // Drone 1 is in its second lap, so its start and first lap are repeats and lap 3 comes too
    // early. Drone 2 has not started and drone 5 is not in the race. The texts are compared with
    // no wait in between, as the clock is running.
    send({crossing(1, 0), crossing(1, 1), crossing(1, 3), crossing(2, 1), crossing(5, 1), 0x10, 0x19, 0x59, kBattleMode,
          kSyncEnd, kStartIn3, 3, 0, -1, 0x1031});
    EXPECT_EQ(texts(), before);
}

TEST_F(Race, AStarterTakesTheTopRowAndNoOtherRowShowsIt) {
    checkIn({1, 2, 3});
    send({crossing(3, 0)});
    wait(2);
    // Drone 2 starts two seconds after drone 3 and lines up behind it. Drone 1 has not started, so
    // its row stays a placeholder, like those beyond the number of contestants.
    send({crossing(2, 0)});
    wait(1);
    showDetail();
    EXPECT_THAT(detailNames(), ElementsAre("ID3", "ID2", "--", "--", "--", "--", "--", "--"));
    EXPECT_THAT(detailTimes("ID3"), ElementsAre("00:03:00", "--:--:--", "--:--:--", "00:03:00", "00:03:00"));
    EXPECT_THAT(detailTimes("--"), testing::Each("--:--:--"));

    send({kForcedEnd});
    // Once the race is over drone 1 gets the last rank, though it was checked in first.
    EXPECT_THAT(stored("rank, drone_id"), ElementsAre("1|3", "2|2", "3|1"));
}

TEST_F(Race, TheLiveBoardShowsEachKindOfSlotRunningAndFinished) {
    // Returns up to count texts that follow the name, in drawing order; fewer if the board's texts
    // end before that. The name must be on the board.
    const auto slotOf = [this](const std::string& name, long count) {
        const Names shown = texts();
        const auto first = std::ranges::find(shown, name) + 1;
        return Names(first, first + std::min(count, shown.end() - first));
    };
    checkIn({1, 2, 3, 4, 5});
    flyLaps({{1, {1.11}}, {2, {2.22}}, {3, {}}, {4, {}}});
    // The clock is now at 2.22 + 0.33 = 2.55 seconds. Drone 1 ended its first lap at 1.11 and is
    // 1.44 into the second, drone 2 is 0.33 into its second, and drone 4 is still in its first.
    wait(0.33);
    EXPECT_THAT(slotOf("ID1", 8),
                ElementsAre("LAP", "2/3", "LAP 1", "LAP 2", "LAP 3", "00:01:11", "00:01:44", "--:--:--"));
    EXPECT_THAT(slotOf("ID2", 4), ElementsAre("LAP", "2/3", "LAP 2", "00:00:33"));
    // The slot of drone 4 has fewer texts than were asked for, so the list runs on into that of
    // drone 5, which has not started and shows dashes.
    EXPECT_THAT(slotOf("ID4", 8), ElementsAre("LAP", "1/3", "00:02:55", "5", "--", "LAP", "--", "--:--:--"));

    for (const int drone : {1, 2, 3, 4}) {
        // For drones 1 and 2 the first of these crossings is a repeat and is ignored. The pause
        // after each drone spaces the finishes a second apart, which makes the totals 2.55 and
        // 3.55.
        send({crossing(drone, 1), crossing(drone, 2), crossing(drone, 3)});
        wait(1);
    }
    wait(5);
    EXPECT_THAT(slotOf("ID1", 3), ElementsAre("FINISHED", "TOTAL", "00:02:55"));
    EXPECT_THAT(slotOf("ID2", 3), ElementsAre("TOTAL", "00:03:55", "FINISHED"));
    EXPECT_THAT(slotOf("ID4", 2), ElementsAre("FINISHED", "5"));
    EXPECT_THAT(pictures(), IsSupersetOf({"racing/racing_overview_1st_2.png", "racing/racing_overview_3rd_2.png",
                                          "racing/racing_overview_other_2.png", "racing/racing_overview_other.png"}));
}

TEST_F(Race, TheLiveBoardIgnoresAPositionThatItDoesNotHave) {
    const PlayerTimer timer(PlayerModel::createGuest(1), 0);
    reachHome();
    // The board stands alone here, without a race that would keep its positions in range.
    replaceScene([] { return Scene::create(RacingOverview::create()); });
    const Names emptyBoard = texts();
    // The positions just before the first and just after the last of the eight rows.
    for (const int slot : {-1, 8}) {
        auto& board = page<RacingOverview>();
        board.setUI(slot, timer.player.get());
        board.setNotFinish(slot);
        board.updateTimer(slot, timer);
        board.setFinish(slot, 30);
        board.runLightAnimation(slot, true);
    }
    EXPECT_EQ(texts(), emptyBoard);
}

TEST_F(Race, DronesThatNeverStartOrNeverComeBackAreDisqualifiedAndTheRaceEnds) {
    checkIn({1, 2, 3});
    flyLaps({{1, {10, 10, 10}}, {2, {11}}});
    // Flying took 30 seconds, so the clock is at 359.9, just short of the limit for drones that
    // have not started. The next 0.2 seconds take it past.
    wait(329.9);
    EXPECT_FALSE(shows("racing/racing_overview_3rd_disqualified.png"));
    wait(0.2);
    EXPECT_TRUE(shows("racing/racing_overview_3rd_disqualified.png"));
    // Drone 3 is out but drone 2 is still in its second lap, so the race goes on and nothing is
    // stored.
    EXPECT_THAT(stored("rank"), IsEmpty());

    // Drone 2 began its second lap at 11 seconds and may fly it until 371. The clock is now at
    // 371.1, so its crossing comes too late to count.
    wait(11);
    send({crossing(2, 2)});
    EXPECT_TRUE(shows("racing/racing_overview_2nd_disqualified.png"));
    EXPECT_THAT(stored("drone_id, finish_lap1, finish_lap2, finish_lap3"),
                ElementsAre("1|1|1|1", "2|1|0|0", "3|0|0|0"));
    showDetail();
    EXPECT_THAT(detailTimes("ID2"), IsEmpty());
}

TEST_F(Race, ADroneThatIsOutStaysOutWhateverItCrossesLiveOrAfterAReadBack) {
    // Everything by which two runs of the same race could differ: what is shown, how many sounds
    // were played, and what is stored.
    struct Outcome {
        Names boards, pictures;
        long sounds;
        Names stored;
    };
    // A way for drone 2 to be put out, and the rows that must result whether or not it crosses
    // afterwards.
    struct Case {
        const char* name;
        std::vector<int> drones;
        std::function<void()> putOut;  ///< of drone 2, while another drone flies on
        Names stored;                  ///< drone, rank, the laps, average, total and lap 1 finished, by rank
    };
    const Case cases[]{
        {"not started by the limit",
         {1, 2},
         [this] {
             flyLaps({{1, {300}}});
             // At 360 seconds drone 2 is out. Drone 1 then ends its second lap at 381 and has just
             // begun its third when the end comes, so the average is 381 / 3 = 127.
             wait(60);
         },
         {"1|1|300.0|81.0|0.0|127.0|381.0|1", "2|2|-1.0|-1.0|-1.0|-1.0|-1.0|0"}},
        {"by a read-back",
         {1, 2, 3},
         [this] {
             send({crossing(1, 0), crossing(3, 0)});
             wait(5);
             // An empty record for drone 2 puts it out and ends the race for the others too: both
             // keep the 5 seconds they had, and tie in check-in order.
             readBack({recordOf(2, {})});
         },
         {"1|1|5.0|-1.0|-1.0|5.0|5.0|0", "3|2|5.0|-1.0|-1.0|5.0|5.0|0", "2|3|-1.0|-1.0|-1.0|-1.0|-1.0|0"}},
    };
    for (const Case& race : cases) {
        // Runs the race once, with or without drone 2's late crossings. The pauses are the same
        // either way, so the clocks can be compared text by text.
        const auto play = [&](bool crossesLate) {
            // The log keeps growing over the whole test, so only the difference counts for this
            // run.
            const long soundsBefore = log.count("play sound");
            checkIn(race.drones);
            race.putOut();
            wait(1);
            if (crossesLate) send({crossing(2, 0)});
            wait(10);
            if (crossesLate) send({crossing(2, 1), crossing(2, 2)});
            wait(10);
            send({crossing(1, 2), crossing(3, 1), kEnd});
            wait(14);  // the end show
            showDetail();
            Outcome outcome{texts(), pictures(), log.count("play sound") - soundsBefore,
                            stored("drone_id, rank, lap1_time, lap2_time, lap3_time, average_time, total_time, "
                                   "finish_lap1")};
            // So that the next race has the same number.
            database().run("DELETE FROM race_record_player_relation; DELETE FROM record");
            Settings::instance().setInt(Config::kGameCounterKey, 0);
            quit();
            return outcome;
        };
        SCOPED_TRACE(race.name);
        const Outcome without = play(false);
        const Outcome with = play(true);
        EXPECT_EQ(with.boards, without.boards);
        EXPECT_EQ(with.pictures, without.pictures);
        EXPECT_EQ(with.sounds, without.sounds);
        EXPECT_EQ(with.stored, without.stored);
        // Equal runs could still be equally wrong; this ties them to the expected rows.
        EXPECT_THAT(with.stored, ElementsAreArray(race.stored));
    }
}

TEST_F(Race, TimesThatTheBoardShowsAlikeRankInCheckInOrderLiveAndAfterAReadBack) {
    // Each pair adds up alike, but as floats the second drone's sum is the smaller.
    for (const std::vector<int>& drones : {std::vector{1, 2}, std::vector{2, 1}}) {
        SCOPED_TRACE(fmt::format("drone {} checked in first", drones[0]));
        const Names inCheckInOrder{fmt::format("ID{}", drones[0]), fmt::format("ID{}", drones[1])};
        checkIn(drones);
        // Both sums are 42.59 seconds, reached by adding the same laps in opposite order.
        flyLaps({{drones[0], {10.00, 12.65, 19.94}}, {drones[1], {19.94, 12.65, 10.00}}});
        wait(12);
        showDetail();
        EXPECT_THAT(leaders(), ElementsAreArray(inCheckInOrder));
        EXPECT_EQ(detailTimes(inCheckInOrder[0]).back(), detailTimes(inCheckInOrder[1]).back());

        // The tenths add up to 1711 for both, that is 171.1 seconds, and these results replace the
        // flown ones in the same race.
        readBack({recordOf(drones[0], {444, 962, 305}), recordOf(drones[1], {865, 622, 224})});
        wait(1);
        EXPECT_EQ(texts().back(), inCheckInOrder[0]);  // the name on the champion card
        wait(5);
        EXPECT_THAT(leaders(), ElementsAreArray(inCheckInOrder));
        quit();
    }
}

TEST_F(Race, TimesShowTheirTrueSumsWhereverTheyAreShownAndThoseShownAlikeRankInCheckInOrder) {
    // A race is either flown here or read back, and the other map stays empty. The champion card
    // writes the total with a point before the hundredths, the boards with a colon.
    struct Case {
        std::string total, onTheCard;
        std::map<int, std::vector<double>> flown;
        std::map<int, std::vector<int>> readBackTenths;
    };
    // In each pair the laps add up alike, but as floats the first sum lies just under its hundredth.
    const std::vector<Case> cases{
        {"00:42:70", "00:42.70", {}, {{1, {101, 235, 91}}, {2, {145, 212, 70}}}},
        {"01:07:48", "01:07.48", {{1, {38.59, 8.01, 20.88}}, {2, {20, 20, 27.48}}}, {}},
    };
    for (const Case& race : cases) {
        for (const std::vector<int>& drones : {std::vector{1, 2}, std::vector{2, 1}}) {
            SCOPED_TRACE(fmt::format("{}, drone {} checked in first", race.total, drones[0]));
            const Names inCheckInOrder{fmt::format("ID{}", drones[0]), fmt::format("ID{}", drones[1])};
            checkIn(drones);
            flyLaps(race.flown);
            std::vector<std::vector<int>> records;
            for (const auto& [drone, tenths] : race.readBackTenths) records.push_back(recordOf(drone, tenths));
            // A flown case has no records, and an empty read-back must not be sent over its
            // results.
            if (!records.empty()) readBack(records);
            // The champion card is up only for a while, so its total is checked before the longer
            // wait for the boards.
            wait(1);
            EXPECT_TRUE(shows(race.onTheCard));
            wait(12);
            // The live board's two totals, and the clock of a race flown here, which stops with the last finish.
            EXPECT_EQ(boxesOf(race.total).size(), race.flown.empty() ? 2 : 3);
            showDetail();
            EXPECT_THAT(leaders(), ElementsAreArray(inCheckInOrder));
            for (const std::string& name : inCheckInOrder) EXPECT_EQ(detailTimes(name).back(), race.total);

            // The record page works from the stored laps, so the true sum and the order of ties
            // must survive the database as well.
            openNewestRecord();
            EXPECT_THAT(leaders(), ElementsAreArray(inCheckInOrder));
            for (const std::string& name : inCheckInOrder) EXPECT_EQ(detailTimes(name).back(), race.total);
            quit();
        }
    }
}

TEST_F(Race, TheEndShowWaitsLongerForASoleFinisherUnlessTheEndIsForced) {
    struct Case {
        int finishers;
        int end;
        double delay;
    };
    reachCheckIn(kRaceMode, {1, 2, 3});
    for (const Case& c : {Case{0, kEnd, 1}, Case{1, kEnd, 3}, Case{1, kForcedEnd, 1}, Case{2, kEnd, 1}}) {
        SCOPED_TRACE(fmt::format("{} finishers, command {}", c.finishers, c.end));
        send({kStartIn1});
        // The drones fly one after the other, three seconds each. At least one of the three stays
        // unfinished, so the race ends by the command and not by itself.
        for (int drone = 1; drone <= c.finishers; ++drone) flyLaps({{drone, {1, 1, 1}}});
        send({c.end});
        // Looks a hundredth of a second before and after the expected moment, which pins the delay
        // down to that window.
        wait(c.delay - 0.01);
        EXPECT_FALSE(shows("racing/racing_bottom_btn_dim.png"));
        wait(0.02);
        EXPECT_TRUE(shows("racing/racing_bottom_btn_dim.png"));
        // Drops the race and returns to check-in, from where the next case can start.
        send({kRaceMode});
    }
}

TEST_F(Race, TheEndShowLocksTheLiveBoardAndGivesItBackAsItWas) {
    checkIn({1});
    const Names liveBoard = texts();
    const Rect leader = boxOf("racing/racing_overview_1st.png");
    // The end comes while the detail board is open, and the show has to switch to the live board
    // on its own.
    showDetail();
    send({kEnd});

    // One second of delay, as nobody finished, and four seconds into the show.
    wait(1 + 4);
    // A swipe to the left this long would otherwise open the detail board.
    drag({900, 500}, {400, 500}, 0.1);
    EXPECT_FALSE(showsDetailBoard());
    EXPECT_FALSE(shows("racing/racing_overview_other.png"));
    // During the show the leader's panel sits 212 lower than in the race; the check further down
    // finds it back in its old place.
    EXPECT_NEAR(boxOf("racing/racing_overview_1st.png").top(), leader.top() - 212, 0.01);
    EXPECT_NEAR(boxOf("racing/txt_game.png").right(), boxOf("racing/txt_end.png").left(), 7);
    EXPECT_EQ(music(), "sound/bg/lap-video-game-electroni_16bit 44hz MONO.mp3");

    wait(6.5);
    EXPECT_EQ(texts(), liveBoard);
    EXPECT_EQ(boxOf("racing/racing_overview_1st.png"), leader);
    EXPECT_FALSE(shows("racing/txt_game.png"));
    showDetail();
    EXPECT_TRUE(showsDetailBoard());
}

TEST_F(Race, SwipesAndTheSlantedSwitchChangeTheBoard) {
    checkIn({1});
    // Points on the switch are given relative to its lower left corner, with y growing upwards.
    const Vec2 bar = boxOf("racing/racing_bottom_btn_overview.png").origin;
    struct Gesture {
        const char* what;
        Vec2 from, to;
        bool endsOnDetail;
    };
    // The order matters, as each gesture starts from the board the one before left. A swipe has to
    // cover more than 400: from 900 to 500 is too short, from 901 is enough.
    for (const Gesture& g : {
             Gesture{"a short swipe", {900, 500}, {500, 500}, false},
             Gesture{"a swipe to the right", {500, 500}, {901, 500}, false},
             Gesture{"from one half to the other", bar + Vec2{100, 50}, bar + Vec2{250, 50}, false},
             Gesture{"above the slanted edge", bar + Vec2{177, 90}, bar + Vec2{177, 90}, false},
             Gesture{"below the slanted edge", bar + Vec2{177, 10}, bar + Vec2{177, 10}, true},
             Gesture{"the overview half", bar + Vec2{100, 50}, bar + Vec2{120, 50}, false},
             Gesture{"a swipe to the left", {901, 500}, {500, 500}, true},
             Gesture{"a swipe back", {500, 500}, {901, 500}, false},
         }) {
        drag(g.from, g.to, 0.1);
        EXPECT_EQ(showsDetailBoard(), g.endsOnDetail) << g.what;
        EXPECT_EQ(shows("racing/racing_bottom_btn_detail.png"), g.endsOnDetail) << g.what;
    }
}

TEST_F(Race, QuittingAsksFirstOnlyWhileTheRaceRuns) {
    checkIn({1});
    // The drone is now in its second lap, so leaving would lose a race in progress.
    flyLaps({{1, {5}}});
    back();
    EXPECT_TRUE(shows("The racing record will be disappear,\nare you sure to quit?"));
    tap("profile/btn_top_cancel.png");
    EXPECT_EQ(pageName(), "Racing");

    // The home button asks the same question as the back key, and confirming it stores no record
    // and uses up no game number.
    tap("racing/racing_bottom_btn_home.png");
    tap("profile/btn_top_ok.png");
    EXPECT_EQ(pageName(), "Home");
    EXPECT_THAT(stored("rank"), IsEmpty());
    EXPECT_EQ(gameCounter(), 0);

    wait(2);
    checkIn({1});
    // The end command is enough to make the race count as over, even with no drone started, so no
    // question comes up.
    send({kEnd});
    back();
    EXPECT_EQ(pageName(), "Home");
}

TEST_F(Race, TheStationCanDropARaceForCheckInWithTheSameDrones) {
    reachCheckIn(kRaceMode, {5, 2});
    // Either command leads back to check-in from a race in progress, and the second round shows
    // that the drones kept by the first can start again.
    for (const int code : {kRaceMode, kBackToCheckIn}) {
        send({kStartIn1});
        flyLaps({{2, {5}}});
        send({code});
        EXPECT_EQ(pageName(), "CheckIn");
        EXPECT_THAT(texts(), IsSupersetOf({"ID5", "ID2"}));
    }
    EXPECT_THAT(stored("rank"), IsEmpty());
    EXPECT_EQ(gameCounter(), 0);
}

}  // namespace
}  // namespace testing_support
