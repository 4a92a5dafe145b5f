/*
 * Covers the read-back, in which the station sends its own lap times between kSyncBegin and
 * kSyncEnd and these replace what the game has measured. A test usually checks drones in, flies
 * some laps, sends records and then compares the stored rows with the boards and the champion's
 * card. Laps in recordOf are tenths of a second, so 100 stands for 10 s. Accepted records are
 * stored at once, drones without one keep what they flew, and a read-back can end a running race
 * or name another winner.
 */
#include "Support/RaceTest.h"

namespace testing_support {
namespace {

constexpr auto kOverlay = "common/refresh_record.png";
constexpr auto kChampion = "racing/racing_champion_txt_champion.png";

class RaceReadBack : public RaceTest {
protected:
    long soundingTunes() {
        return std::ranges::count(soundingEffects(),
                                  "sound/short-soundeffect/HEROIC ADVENTURE - LOOP AALIBRARY_16bit 44hz MONO.mp3");
    }
};

TEST_F(RaceReadBack, TheStationsTimesReplaceTheStoredOnesAndTheWinnerIsAnnouncedAgain) {
    checkIn({1, 2});
    flyLaps({{1, {12, 13, 14}}, {2, {10, 10, 10}}});
    wait(15);
    // Between the first kSyncBegin and kSyncEnd the bytes are data, so the kSyncBegin in the
    // middle does not open another read-back.
    send({kSyncBegin, 3, 32, 244, kSyncBegin, 81, 186, 106, 133, 199, 5, 36, 176, 253, kSyncEnd});
    wait(1);

    EXPECT_THAT(storedLaps(1), ElementsAre(11.6f, 223.4f, 128.5f));
    // Drone 1's laps add up to 11.6 + 223.4 + 128.5 = 363.5 s, shown as 06:03.50. Drone 2 is far
    // quicker with 56.0 s, but its second lap is not finished, so it comes second and is
    // disqualified.
    EXPECT_THAT(stored("racing_id, drone_id, total_time, finish_lap2"), ElementsAre("1|1|363.5|1", "1|2|56.0|0"));
    EXPECT_THAT(pictures(), IsSupersetOf({kChampion, "racing/racing_overview_2nd_disqualified.png"}));
    EXPECT_TRUE(shows("06:03.50"));
}

TEST_F(RaceReadBack, WhileItIsOpenCommandsAreBytesAndTouchesGoNowhere) {
    checkIn({1});
    send({kSyncBegin, kRaceMode, kBackToCheckIn, kEnd, crossing(1, 0)});
    wait(1);
    // This touch falls on the overlay, so the overview rows stay. The same call after kSyncEnd
    // opens the detail board with its AVERAGE column.
    showDetail();
    EXPECT_THAT(pictures(), IsSupersetOf({kOverlay, "racing/racing_overview_1st.png"}));
    EXPECT_TRUE(shows("00:00:00"));
    EXPECT_THAT(stored("rank"), IsEmpty());

    send({kSyncEnd});
    showDetail();
    EXPECT_TRUE(shows("AVERAGE"));
}

TEST_F(RaceReadBack, OneThatBringsNothingAboutTheContestantsChangesNothing) {
    checkIn({1});
    readBack({recordOf(1, {100, 100, 100})});
    wait(5);
    // Marks the stored race: a read-back that stored it anew would write a date over the mark.
    database().run("UPDATE record SET play_date_time = 'first'");

    // In turn: no bytes at all, bytes that make up no valid record, and a record of drone 4, which
    // has not checked in.
    for (const auto& bytes : {std::vector<int>{}, {5, 36, 176, 252}, recordOf(4, {100})}) {
        readBack({bytes});
        wait(1);
        EXPECT_FALSE(shows(kOverlay) || shows(kChampion));
        EXPECT_EQ(soundingTunes(), 0);
        EXPECT_THAT(texts(), IsSupersetOf({"ID1", "00:30:00"}));
    }
    EXPECT_THAT(database().run("SELECT play_date_time FROM record"), ElementsAre("first"));
}

TEST_F(RaceReadBack, ResultsAddUpOverReadBacksAndEachDronesLatestCounts) {
    checkIn({1, 2, 3});
    readBack({recordOf(1, {100}), recordOf(2, {200, 200, 200})});
    // Drone 1 takes its newer record, 11 + 12 + 13 = 36 s, in place of the first. Drone 2 is
    // absent here and keeps its 60 s from the read-back before. Drone 3 has 5 + 0 + 5 = 10 s with
    // an unfinished second lap and ranks last despite the lowest total.
    readBack({recordOf(1, {110, 120, 130}), recordOf(3, {50, 0, 50})});
    EXPECT_THAT(stored("drone_id, total_time, finish_lap2"), ElementsAre("1|36.0|1", "2|60.0|1", "3|10.0|0"));
    wait(12);  // the second leaves no drone racing, and the end show follows
    showDetail();
    EXPECT_THAT(detailTimes("ID3"), IsEmpty());  // a lap without a time disqualifies
}

TEST_F(RaceReadBack, ADroneThatIsLeftOutMidRaceKeepsItsTimesWhichRunNoMore) {
    checkIn({1, 2, 3, 4, 5, 6, 7, 8});
    showDetail();
    // Drone 8 stays on the ground, which sets it apart from the started drones that the read-back
    // leaves out.
    for (int drone = 1; drone <= 7; ++drone) send({crossing(drone, 0)});
    wait(3);
    readBack({recordOf(6, {100, 100, 100})});
    wait(5);
    // Drone 1's clock stopped at 3 s with the read-back, so this crossing makes no lap of 8 s.
    // Drone 8 had not started and still can: it reaches 2 s by the end and stays behind the drones
    // with 3 s.
    send({crossing(1, 1), crossing(8, 0)});
    wait(2);
    EXPECT_THAT(detailNames(), ElementsAre("ID6", "ID1", "ID2", "ID3", "ID4", "ID5", "ID7", "ID8"));
    EXPECT_THAT(detailTimes("ID1"), ElementsAre("00:03:00", "--:--:--", "--:--:--", "00:03:00", "00:03:00"));

    send({kEnd});
    EXPECT_THAT(stored("rank, drone_id, printf('%.2f', lap1_time), finish_lap1"),
                ElementsAre("1|6|10.00|1", "2|1|3.00|0", "3|2|3.00|0", "4|3|3.00|0", "5|4|3.00|0", "6|5|3.00|0",
                            "7|7|3.00|0", "8|8|2.00|0"));
}

TEST_F(RaceReadBack, ADroneThatItHasTimedIsNotDisqualifiedForNotStarting) {
    checkIn({1, 2});
    flyLaps({{1, {}}, {2, {}}});
    readBack({recordOf(1, {100, 100, 100})});
    // Runs past the end of the game at 360 s. Drone 2 has no finished lap by then and is
    // disqualified, while drone 1 stands on the 30 s of its record.
    wait(375);
    showDetail();
    EXPECT_THAT(pictures(),
                IsSupersetOf({"racing/racing_detail_1st.png", "racing/racing_detail_2nd_disqualified.png"}));
    EXPECT_EQ(log.count("game end 360.0"), 1);
}

TEST_F(RaceReadBack, OneThatLeavesNoDroneRacingEndsTheRaceAtItsOwnTick) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> records;
        bool settles;
    };
    for (const Case& c : {
             Case{"every lap of both", {recordOf(1, {100, 100, 100}), recordOf(2, {110, 110, 110})}, true},
             Case{"one a lap short", {recordOf(1, {100, 100, 100}), recordOf(2, {110, 110})}, true},
             Case{"neither with a lap", {recordOf(1, {}), recordOf(2, {})}, true},
             Case{"one left out", {recordOf(1, {100, 100, 100})}, false},
         }) {
        SCOPED_TRACE(c.name);
        // The log runs on through all the cases, so each one compares with the counts taken before
        // it.
        const long ends = log.count("game end");
        const long endsOnTheTick = log.count("game end 11.200000");
        checkIn({1, 2});
        send({crossing(1, 0), crossing(2, 0)});
        wait(11.2);
        readBack(c.records);
        EXPECT_EQ(log.count("game end 11.200000"), endsOnTheTick + (c.settles ? 1 : 0));
        EXPECT_EQ(log.count("game end"), ends + (c.settles ? 1 : 0));
        // Stored at once either way.
        EXPECT_EQ(static_cast<float>(database().number("SELECT game_used_time FROM record ORDER BY id DESC")), 11.2f);
        wait(3);
        EXPECT_EQ(shows("00:11:20"), c.settles);
        // A drone that was left out is still racing, so the clock goes on from 11.2 s for the 3 s
        // waited. In the other cases it stands still.
        EXPECT_EQ(shows("00:14:20"), !c.settles);
        quit();
    }
}

TEST_F(RaceReadBack, ItsTuneRepeatsNeverDoublesAndDoesNotOutliveThePage) {
    data.write("settings.json", R"({"music": 0.8})");
    checkIn({1});
    send({kEnd, kSyncBegin});
    wait(3);
    send({kSyncEnd, kSyncBegin});
    for (int second = 0; second < 14; ++second) {
        wait(1);
        EXPECT_EQ(soundingTunes(), 1) << second;
    }
    // Four plays within 17 s, with one sounding at each check: the tune is started again when it
    // has run out, not laid over itself.
    EXPECT_EQ(log.count("play sound HEROIC"), 4);
    EXPECT_EQ(musicVolume(), 0.2f);

    // The read-back is still open here, so leaving the page has to stop the tune and restore the
    // music by itself.
    back();
    EXPECT_EQ(soundingTunes(), 0);
    EXPECT_EQ(musicVolume(), 0.8f);
}

TEST_F(RaceReadBack, OneInWhichNoDroneHasEveryLapCrownsNobody) {
    using Laps = std::vector<int>;
    // Drone 1 won the race as flown with 39 s, so a card here would come from times that no longer
    // hold. The cases are laps of no time, two laps each, and a gap in the middle beside a single
    // lap.
    for (const auto& [first, second] :
         {std::pair<Laps, Laps>{{0, 0, 0}, {0, 0, 0}}, {{120, 130}, {100, 100}}, {{120, 0, 140}, {100}}}) {
        checkIn({1, 2});
        flyLaps({{1, {12, 13, 14}}, {2, {10, 10}}});
        wait(15);
        readBack({recordOf(1, first), recordOf(2, second)});
        wait(1);
        EXPECT_FALSE(shows(kChampion)) << first.size() << " and " << second.size() << " laps";
        EXPECT_FALSE(shows("00:00.00"));
        EXPECT_THAT(pictures(), Contains("racing/racing_overview_1st_disqualified.png"));
    }
}

/// A read-back after drones 1, 2 and 3 have flown 39, 30 and 45 s, with some of the station's records.
struct LostRecords {
    const char* name;
    std::vector<std::vector<int>> records;
    HeadlessGame::Names stored;  ///< drone, rank and total time, by rank
    // Null where the read-back is to show no card.
    const char* champion;
};

// PrintToStringParamName builds the test's name from this output, so a name has to be unique and
// made of letters, digits and underscores only.
void PrintTo(const LostRecords& lost, std::ostream* out) {
    *out << lost.name;
}

std::vector<int> withWrongCrc(std::vector<int> record) {
    // The CRC ends the record, and flipping its lowest bit makes it differ from the right one
    // whatever its value.
    record.back() ^= 1;
    return record;
}

// A drone without a valid record keeps the total it flew, and ranks are worked out over the
// mixture. With drone 2's record lost, its own 30.0 still beats 36.0 and 42.0. In
// TheLastOneMissing the station's 48.0 and 46.5 are slower than drone 3's own 45.0, which
// therefore wins. A sole record with a wrong CRC changes nothing and brings no card.
const LostRecords kLostRecords[]{
    {"AllPresent",
     {recordOf(1, {110, 120, 130}), recordOf(2, {95, 100, 100}), recordOf(3, {140, 140, 140})},
     {"2|1|29.5", "1|2|36.0", "3|3|42.0"},
     "ID2"},
    {"OneMissing",
     {recordOf(1, {110, 120, 130}), recordOf(3, {140, 140, 140})},
     {"2|1|30.0", "1|2|36.0", "3|3|42.0"},
     "ID2"},
    {"OneWithAWrongCrc",
     {recordOf(1, {110, 120, 130}), withWrongCrc(recordOf(2, {95, 100, 100})), recordOf(3, {140, 140, 140})},
     {"2|1|30.0", "1|2|36.0", "3|3|42.0"},
     "ID2"},
    {"TheLastOneMissing",
     {recordOf(1, {160, 160, 160}), recordOf(2, {155, 155, 155})},
     {"3|1|45.0", "2|2|46.5", "1|3|48.0"},
     "ID3"},
    {"NoneAccepted", {withWrongCrc(recordOf(2, {95, 100, 100}))}, {"2|1|30.0", "1|2|39.0", "3|3|45.0"}, nullptr},
};

class RaceReadBackLosses : public RaceReadBack, public testing::WithParamInterface<LostRecords> {};

TEST_P(RaceReadBackLosses, ADroneWhoseRecordIsLostKeepsTheRaceItFlew) {
    checkIn({1, 2, 3});
    flyLaps({{1, {12, 13, 14}}, {2, {10, 10, 10}}, {3, {15, 15, 15}}});
    wait(15);
    readBack(GetParam().records);
    wait(1);

    EXPECT_THAT(stored("drone_id, rank, printf('%.1f', total_time)"), ElementsAreArray(GetParam().stored));
    // Also holds for the drone whose record was lost, since its finished laps are kept along with
    // its times.
    EXPECT_THAT(stored("finish_lap3"), testing::Each("1"));
    if (GetParam().champion) {
        EXPECT_TRUE(shows(kChampion));
        EXPECT_THAT(texts(), Contains(GetParam().champion));
    } else {
        EXPECT_FALSE(shows(kChampion));
    }
}

INSTANTIATE_TEST_SUITE_P(, RaceReadBackLosses, testing::ValuesIn(kLostRecords), testing::PrintToStringParamName());

/// Drone 2's record has a lap of no time, which it did not finish; drone 1 flew all three, slower.
struct LapMissing {
    const char* name;
    std::vector<int> checkInOrder;
    std::vector<int> tenths;  ///< drone 2's laps
    const char* stored;       ///< drone 2's rank, drone and laps finished
};

void PrintTo(const LapMissing& missing, std::ostream* out) {
    *out << missing.name;
}

// Drone 2 adds up to 60 s against drone 1's 93 s but still ranks second. With 300, 0, 300 only the
// first lap counts, and with 0, 300, 300 none does. Both check-in orders are tried so that the
// result cannot come from the order alone.
const LapMissing kLapsMissing[]{
    {"Second", {1, 2}, {300, 0, 300}, "2|2|1"},
    {"SecondCheckedInFirst", {2, 1}, {300, 0, 300}, "2|2|1"},
    {"First", {1, 2}, {0, 300, 300}, "2|2|0"},
    {"FirstCheckedInFirst", {2, 1}, {0, 300, 300}, "2|2|0"},
};

class RaceReadBackLapMissing : public RaceReadBack, public testing::WithParamInterface<LapMissing> {};

TEST_P(RaceReadBackLapMissing, NoLapAfterItCountsAndTheDroneRanksBehindOneThatFlewThemAll) {
    checkIn(GetParam().checkInOrder);
    // Drone 2 wins the race as flown, 30 s to 39 s, so the read-back has to turn the ranking
    // round.
    flyLaps({{1, {12, 13, 14}}, {2, {10, 10, 10}}});
    wait(15);
    readBack({recordOf(2, GetParam().tenths), recordOf(1, {310, 310, 310})});
    wait(1);

    EXPECT_THAT(stored("rank, drone_id, finish_lap1 + finish_lap2 + finish_lap3"),
                ElementsAre("1|1|3", GetParam().stored));
    EXPECT_TRUE(shows(kChampion));
    EXPECT_EQ(texts().back(), "ID1");  // the name on the card, which lies over the boards
}

INSTANTIATE_TEST_SUITE_P(, RaceReadBackLapMissing, testing::ValuesIn(kLapsMissing), testing::PrintToStringParamName());

}  // namespace
}  // namespace testing_support
