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
    send({kSyncBegin, 3, 32, 244, kSyncBegin, 81, 186, 106, 133, 199, 5, 36, 176, 253, kSyncEnd});
    wait(1);

    EXPECT_THAT(storedLaps(1), ElementsAre(11.6f, 223.4f, 128.5f));
    EXPECT_THAT(stored("racing_id, drone_id, total_time, finish_lap2"), ElementsAre("1|1|363.5|1", "1|2|56.0|0"));
    EXPECT_THAT(pictures(), IsSupersetOf({kChampion, "racing/racing_overview_2nd_disqualified.png"}));
    EXPECT_TRUE(shows("06:03.50"));
}

TEST_F(RaceReadBack, WhileItIsOpenCommandsAreBytesAndTouchesGoNowhere) {
    checkIn({1});
    send({kSyncBegin, kRaceMode, kBackToCheckIn, kEnd, crossing(1, 0)});
    wait(1);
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
    database().run("UPDATE record SET play_date_time = 'first'");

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
    readBack({recordOf(1, {110, 120, 130}), recordOf(3, {50, 0, 50})});
    EXPECT_THAT(stored("drone_id, total_time, finish_lap2"), ElementsAre("3|10.0|0", "1|36.0|1", "2|60.0|1"));
    wait(5);
    showDetail();
    EXPECT_THAT(detailTimes("ID3"), IsEmpty());  // a lap without a time disqualifies
}

TEST_F(RaceReadBack, ADroneThatIsLeftOutWaitsAgainAndCanStartBehindTheOthers) {
    checkIn({1, 2, 3, 4, 5, 6, 7, 8});
    showDetail();
    for (int drone = 1; drone <= 8; ++drone) send({crossing(drone, 0)});
    wait(3);
    readBack({recordOf(6, {100, 100, 100})});
    wait(5);
    EXPECT_THAT(detailNames(), ElementsAre("ID6", "--", "--", "--", "--", "--", "--", "--"));
    EXPECT_THAT(detailTimes("--"), testing::Each("--:--:--"));

    send({crossing(8, 0), kEnd});
    EXPECT_THAT(detailNames(), ElementsAre("ID6", "ID8", "--", "--", "--", "--", "--", "--"));
    EXPECT_THAT(stored("rank, drone_id"), ElementsAre("1|6", "2|8", "3|1", "4|2", "5|3", "6|4", "7|5", "8|7"));
}

TEST_F(RaceReadBack, ADroneThatItHasTimedIsNotDisqualifiedForNotStarting) {
    checkIn({1, 2});
    flyLaps({{1, {}}, {2, {}}});
    readBack({recordOf(1, {100, 100, 100})});
    wait(375);
    showDetail();
    EXPECT_THAT(pictures(),
                IsSupersetOf({"racing/racing_detail_1st.png", "racing/racing_detail_2nd_disqualified.png"}));
    EXPECT_EQ(log.count("game end 360.0"), 1);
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
    EXPECT_EQ(log.count("play sound HEROIC"), 4);
    EXPECT_EQ(musicVolume(), 0.2f);

    back();
    EXPECT_EQ(soundingTunes(), 0);
    EXPECT_EQ(musicVolume(), 0.8f);
}

}  // namespace
}  // namespace testing_support
