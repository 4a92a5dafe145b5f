/*
 * Writes race results straight into the database, opens the record page on them and reads back the
 * names, times and pictures that it shows. The rows go in before the scene is made, and only those
 * whose race matches the record's id can appear. The cases cover ranking, averages,
 * disqualification, unusable stored values, too many rows, and the life of the listener that
 * sharing sets.
 */
#include "RaceRecord/RaceRecord.h"
#include "Support/RaceTest.h"

namespace testing_support {
namespace {

class RaceRecordPage : public RaceTest {
protected:
    // Each row of results is raw SQL in the table's order: race, player, rank, three laps,
    // average, total, three finished flags, drone. A lap of -1 was not flown and shows as dashes.
    void openRaceOf(const std::string& results) {
        reachHome();
        database().run("INSERT INTO race_record_player_relation VALUES " + results);
        const auto record = make<RecordModel>();
        record->id = 7;
        record->game_round = 12;
        record->play_date_time = "05/03/17 09:41PM";
        pushScene([&] { return RaceRecord::createScene(record); });
    }
};

TEST_F(RaceRecordPage, RowsComeByRankAndAverageOverTheLapsStartedAsInTheRace) {
    // ID1 did not finish its third lap, yet it counts: 35 s over 3 laps is 11.67, shown as 11. ID3
    // has one lap, so 7.5 s over 1 gives 7. ID2 at 360.5 s is disqualified, while ID5's lap of
    // exactly 360 s stands.
    openRaceOf(R"((7, -996, 3, 7.5, -1, -1, 7, 7.5, 0, 0, 0, 3),
                  (7, -994, 1, 10, 360, 11.5, 127, 381.5, 1, 1, 1, 5),
                  (7, -998, 2, 10, 20, 5, 11, 35, 1, 1, 0, 1),
                  (7, -997, 4, 360.5, -1, -1, 360, 360.5, 0, 0, 0, 2),
                  (8, -991, 1, 1, 1, 1, 1, 3, 1, 1, 1, 8))");

    EXPECT_THAT(detailNames(), ElementsAre("ID5", "ID1", "ID3", "ID2", "--", "--", "--", "--"));
    EXPECT_THAT(detailTimes("ID5"), ElementsAre("00:10:00", "06:00:00", "00:11:50", "02:07:00", "06:21:50"));
    EXPECT_THAT(detailTimes("ID1"), ElementsAre("00:10:00", "00:20:00", "00:05:00", "00:11:00", "00:35:00"));
    EXPECT_THAT(detailTimes("ID3"), ElementsAre("00:07:50", "--:--:--", "--:--:--", "00:07:00", "00:07:50"));
    EXPECT_THAT(detailTimes("ID2"), IsEmpty());
    EXPECT_EQ(boxesOf("racing/racing_detail_disqualified.png").size(), 1);
    EXPECT_TRUE(shows("05/03/17 09:41PM"));
}

TEST_F(RaceRecordPage, AStoredLapOfAnySizeOrKindIsShownAndAddedUpWithoutOverflowing) {
    // The stored average and total of 1 are not what is shown: the laps of ID3 and ID4 read as 0,
    // 0 and 20, which add up to 20 and average 6.67, cut to 6.
    openRaceOf(R"((7, -998, 1, 10000000, 10000000, 10000000, 1, 30000000, 1, 1, 1, 1),
                  (7, -997, 2, 1e300, 'Inf', 10, 1, 1, 1, 1, 1, 2),
                  (7, -996, 3, 'a lap', NULL, 20, 1, 1, 1, 1, 1, 3),
                  (7, -995, 4, -10000000, -0.01, 20, 1, 1, 1, 1, 1, 4))");
    EXPECT_THAT(detailNames(), ElementsAre("ID1", "ID2", "ID3", "ID4", "--", "--", "--", "--"));
    EXPECT_THAT(detailTimes("ID1"), IsEmpty());
    EXPECT_THAT(detailTimes("ID2"), IsEmpty());
    EXPECT_EQ(boxesOf("racing/racing_detail_1st_disqualified.png").size(), 1);
    EXPECT_EQ(boxesOf("racing/racing_detail_2nd_disqualified.png").size(), 1);
    // A lap that is no number reads as no time, as every stored number does, and none takes less.
    for (const char* name : {"ID3", "ID4"}) {
        EXPECT_THAT(detailTimes(name), ElementsAre("00:00:00", "00:00:00", "00:20:00", "00:06:00", "00:20:00"));
    }
}

TEST_F(RaceRecordPage, MoreStoredRowsThanTheBoardHasAreLeftOut) {
    std::string rows = "(7, -1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1)";
    // One number serves as player, rank and drone, so the names tell which ranks were kept.
    for (int rank = 2; rank <= 10; ++rank) rows += fmt::format(", (7, -{0}, {0}, 1, 1, 1, 1, 3, 1, 1, 1, {0})", rank);
    openRaceOf(rows);
    EXPECT_EQ(detailNames().back(), "ID8");
}

TEST_F(RaceRecordPage, ItSharesAPictureOfItselfAndLeavesNoListenerBehind) {
    openRaceOf("(7, -998, 1, 10, 20, 5, 11, 35, 1, 1, 1, 1)");
    const long sounds = buttonSounds();
    tap("battle_detail/btn_top_share.png");
    EXPECT_EQ(buttonSounds(), sounds + 1);
    wait(1);
    EXPECT_THAT(printed(), ElementsAre("message Share: Share Success"));

    // The share has already been answered, so a second answer prints nothing.
    deliver([] { SocialKit::instance().shareListener()->onShareState({.state = ShareState::Cancelled, .error = ""}); });
    EXPECT_EQ(printed().size(), 1);

    back();
    EXPECT_EQ(pageName(), "Home");
    EXPECT_EQ(SocialKit::instance().shareListener(), nullptr);
}

}  // namespace
}  // namespace testing_support
