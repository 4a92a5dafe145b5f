/*
 * Checks the pop-ups that a race shows when a drone overtakes, falls behind or finishes, together
 * with the light sweeps and the music level that go with them. Crossings are sent at exact times,
 * and the tests then step a set number of frames and look at the pictures on screen. Music drops
 * to 0.2 while an announcement is up and has to return to its former level however the
 * announcement ends: by running out, by being replaced or by leaving the race.
 */
#include "Support/RaceTest.h"

namespace testing_support {
namespace {

constexpr auto kOvertake = "lap_clear/lap_clear_tit_overtake.png";
constexpr auto kFallBehind = "lap_clear/lap_clear_tit_fall_behind.png";
constexpr auto kChampion = "racing/racing_champion_txt_champion.png";
constexpr auto kFinish = "racing/racing_finish_txt_finish.png";
constexpr auto kGainLight = "racing/light_3_v02.png";
constexpr auto kLossLight = "racing/light_4_v02.png";
constexpr float kVolume = 0.8f;

class RaceAnnouncements : public RaceTest {
protected:
    // A stored level of 0.8 differs from the 0.25 that the game starts at without one, so a return
    // to the wrong level shows. kVolume has to match it.
    RaceAnnouncements() { data.write("settings.json", R"({"music": 0.8})"); }

    /// The characters of the letter pictures on screen: the banner's, and then the card's.
    std::string letters() {
        const std::string stem = "font_image/letter_";
        std::string text;
        for (const std::string& picture : pictures()) {
            // The character right after the stem is the letter, so a picture adds one character,
            // in the order in which pictures() lists it.
            if (picture.starts_with(stem)) text += picture[stem.size()];
        }
        return text;
    }

    /// The heights at which lights of this kind are running.
    std::vector<float> lightsOf(const std::string& kind) {
        std::vector<float> heights;
        for (const Rect& light : boxesOf(kind)) heights.push_back(std::round(light.center().y));
        return heights;
    }

    // Top first and not rounded, because the tests compare this for equality with the rounded
    // heights of lightsOf.
    std::vector<float> edgesOf(const std::string& slot) { return {boxOf(slot).top(), boxOf(slot).bottom()}; }
};

TEST_F(RaceAnnouncements, AnOvertakeShowsTheLapThePlaceAndBothCardsAndThenSweepsBothRows) {
    checkIn({1, 2});
    // Drone 2 ends its second lap at 11 + 8.6 = 19.6 s. Drone 1 has then been on its second lap
    // for 9.6 s after a first of 10, so the passed drone's card says -0.4. The mover's card
    // follows with 8.6 - 11 = -2.4.
    flyLaps({{1, {10}}, {2, {11, 8.6}}});
    EXPECT_EQ(musicVolume(), 0.2f);

    wait(frames(39));
    EXPECT_THAT(texts(), IsSupersetOf({"00:19.60"}));
    EXPECT_EQ(letters(), "lap2clear-0.4");
    wait(frames(31));
    EXPECT_THAT(pictures(),
                IsSupersetOf({kOvertake, "lap_clear/lap_clear_ranking_1.png", "lap_clear/lap_clear_up.png"}));
    EXPECT_EQ(letters(), "lap2clear-2.4");
    EXPECT_EQ(log.count("play sound SOUND EFFECTS SCI FI SPACE JET PASS16"), 1);
    showDetail();
    EXPECT_FALSE(shows("AVERAGE"));

    wait(frames(35));
    // The pop-up is still open at frame 105 and gone at 107, and the lights must not run before it
    // has closed.
    EXPECT_THAT(lightsOf(kGainLight), IsEmpty());
    wait(frames(2));
    EXPECT_FALSE(shows("lap_clear/bg_lap_clear.jpg"));
    EXPECT_EQ(musicVolume(), kVolume);
    EXPECT_EQ(lightsOf(kGainLight), edgesOf("racing/racing_overview_1st.png"));
    EXPECT_EQ(lightsOf(kLossLight), edgesOf("racing/racing_overview_2nd.png"));
    wait(1.25);
    EXPECT_FALSE(shows(kGainLight) || shows(kLossLight));
}

TEST_F(RaceAnnouncements, ALapShowsItsTrueHundredthAndTheCardsItsDifferenceFromTheLapBefore) {
    checkIn({1, 2});
    showDetail();
    flyLaps({{1, {46.92}}, {2, {40}}});
    EXPECT_THAT(detailTimes("ID1"), ElementsAre("00:46:92", "--:--:--", "--:--:--", "00:46:00", "00:46:92"));

    wait(12.97);
    send({crossing(1, 2)});
    wait(frames(39));
    EXPECT_EQ(letters(), "lap2clear-20.1");  // 19.89 after 40.00, on the passed drone's card
    wait(frames(31));
    EXPECT_EQ(letters(), "lap2clear-34.0");                   // 12.97 after 46.92, on the mover's
    EXPECT_THAT(texts(), IsSupersetOf({"ID1", "00:59.89"}));  // the total on the mover's card
}

TEST_F(RaceAnnouncements, ADifferenceThatRoundsToNoTenthHasNoSign) {
    // Drone 2 leads after a lap of 10 s, and drone 1 passes it by finishing its second lap first.
    for (const auto& [secondLap, shown] : {std::pair(10.46, "0.0"), std::pair(10.54, "0.0"), std::pair(10.5, "0.0"),
                                           std::pair(10.45, "-0.1"), std::pair(10.55, "+0.1")}) {
        checkIn({1, 2});
        // The mover's card shows secondLap - 10.5. A difference of 0.04 either way rounds to 0.0
        // and must not read "-0.0" or "+0.0", while 0.05 rounds away from zero to a signed tenth.
        flyLaps({{1, {10.5, secondLap}}, {2, {10}}});
        wait(frames(70));
        EXPECT_EQ(letters(), std::string("lap2clear") + shown) << secondLap;
        quit();
    }
}

using FreshRace = RaceTest;

// The alias gives these tests a suite name of their own and leaves out the settings file that
// RaceAnnouncements writes.
TEST_F(FreshRace, WithNoStoredLevelTheMusicComesBackFromAPopUpAtTheLevelItStartedAt) {
    checkIn({1, 2});
    EXPECT_EQ(musicVolume(), 0.25f);
    flyLaps({{1, {10}}, {2, {11, 8.6}}});
    EXPECT_EQ(musicVolume(), 0.2f);
    wait(frames(107));
    EXPECT_FALSE(shows("lap_clear/bg_lap_clear.jpg"));
    EXPECT_EQ(musicVolume(), 0.25f);
}

TEST_F(RaceAnnouncements, FallingBehindShowsOneCardAndThenSweepsOneRow) {
    checkIn({1, 2});
    // Drone 2 passes at 11 + 8 = 19 s. Drone 1 ends its second lap at 25 s, now in second place,
    // and its card says 15 - 10 = +5.0.
    flyLaps({{1, {10, 15}}, {2, {11, 8}}});
    wait(2);
    EXPECT_THAT(pictures(),
                IsSupersetOf({kFallBehind, "lap_clear/lap_clear_ranking_2.png", "lap_clear/lap_clear_down.png"}));
    EXPECT_EQ(letters(), "lap2clear+5.0");
    EXPECT_EQ(boxesOf("TIME").size(), 1);
    EXPECT_EQ(log.count("JET PASS"), 1);  // that of the overtake before it

    wait(2);
    EXPECT_THAT(lightsOf(kGainLight), IsEmpty());
    EXPECT_EQ(lightsOf(kLossLight), edgesOf("racing/racing_overview_2nd.png"));
}

TEST_F(RaceAnnouncements, NamesAndTimesChangeRowsTogetherWhileThePopUpIsStillSeeThrough) {
    checkIn({1, 2});
    showDetail();
    flyLaps({{1, {}}, {2, {1}}});
    wait(0.1);
    EXPECT_THAT(detailNames(), ElementsAre("ID2", "ID1", "--", "--", "--", "--", "--", "--"));
    EXPECT_EQ(detailTimes("ID2").at(0), "00:01:00");
    EXPECT_EQ(detailTimes("ID1").at(1), "--:--:--");
}

TEST_F(RaceAnnouncements, ANewPopUpReplacesOneOfItsKindAndTheShakingLeavesThePageInPlace) {
    checkIn({1, 2, 3});
    const Rect strip = boxOf("racing/racing_bottom_l.png");
    flyLaps({{1, {}}, {2, {11.5}}, {3, {10}}});
    // The second pop-up has just taken down the first, which came at 10 s, and has not drawn its
    // own background yet.
    EXPECT_EQ(boxesOf("lap_clear/bg_lap_clear.jpg").size(), 0);
    wait(frames(36));  // so that the next pop-up's shake falls together with this one's second
    send({crossing(1, 1)});
    wait(1.5);
    EXPECT_EQ(boxesOf(kOvertake).size(), 1);
    EXPECT_EQ(boxesOf(kFallBehind).size(), 1);
    // Pop-ups of different kinds may stand together, hence two banners. A first lap has no lap
    // before it, so no difference follows.
    EXPECT_EQ(letters(), "lap1clearlap1clear");

    wait(3);
    EXPECT_EQ(boxOf("racing/racing_bottom_l.png"), strip);
    EXPECT_EQ(musicVolume(), kVolume);
}

TEST_F(RaceAnnouncements, TheFirstToFinishIsTheChampionEvenIfALateStarterIsFaster) {
    checkIn({1, 2, 3});
    flyLaps({{1, {10, 10, 10.005}}});
    wait(3.9);
    EXPECT_THAT(pictures(), Contains(kChampion));
    EXPECT_TRUE(shows("00:30.00"));
    EXPECT_EQ(musicVolume(), 0.2f);
    wait(0.3);
    EXPECT_FALSE(shows(kChampion));
    EXPECT_EQ(musicVolume(), kVolume);

    // These two start after drone 1 has finished. They get the plain finish card, yet their totals
    // of 15 and 16 s rank them above its 30.005 s in the stored result.
    flyLaps({{2, {5, 5, 5}}, {3, {5, 5, 6}}});
    wait(1.9);
    EXPECT_EQ(boxesOf(kFinish).size(), 1);
    EXPECT_FALSE(shows(kChampion));
    EXPECT_EQ(musicVolume(), 0.2f);  // the card that was cut short has not restored it
    wait(0.3);
    EXPECT_FALSE(shows(kFinish));
    EXPECT_THAT(stored("drone_id"), ElementsAre("2", "3", "1"));
}

TEST_F(RaceAnnouncements, LeavingInTheMiddleOfOneRestoresTheMusic) {
    // In turn, the race is left during an overtake, during a fall behind (drone 1 ends its first
    // lap after drone 2) and during the champion's card.
    const std::vector<std::map<int, std::vector<double>>> races{
        {{1, {}}, {2, {5}}}, {{1, {10}}, {2, {5}}}, {{1, {5, 5, 5}}}};
    reachCheckIn(kRaceMode, {1, 2});
    for (const auto& race : races) {
        send({kStartIn1});
        flyLaps(race);
        // Without this the check after leaving would also pass if no announcement had lowered the
        // music.
        ASSERT_EQ(musicVolume(), 0.2f);
        send({kBackToCheckIn});
        EXPECT_EQ(musicVolume(), kVolume);
    }
}

}  // namespace
}  // namespace testing_support
