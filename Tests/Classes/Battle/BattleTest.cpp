/*
 * Drives a battle through station commands on a simulated clock and checks what the page shows,
 * what sounds and what gets stored. Pictures are told apart by file name: `shownAfter` reads the
 * percentage and the levels of base and ring out of those names. `framesShowing` and `wait` move
 * the same clock, so the seconds of a test add up across both. After the countdown, 4 s from
 * `kStartIn3`, the clock runs down from 360 s, and the battle is lost 2 s past zero. The show
 * after an end lasts 6 s and leads to BattleRecord.
 */
#include "Classes/Battle/BattleFixture.h"

namespace testing_support {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kQuestion = "The battle record will be disappear,\nare you sure to quit?";

class BattleScene : public BattleFixture {
protected:
    /// What follows `prefix` in the name of each picture that begins with it, one character for each.
    std::string shownAfter(const std::string& prefix) {
        std::string characters;
        for (const std::string& name : pictures()) {
            // One character and `.png` make five, so battle_circular_lv3b.png, with two characters
            // after the prefix, is not taken for a ring of level 3.
            if (name.starts_with(prefix) && name.size() == prefix.size() + 5) characters += name[prefix.size()];
        }
        return characters;
    }

    std::string percentage() { return shownAfter("battle/battle_num_"); }
    std::string bases() { return shownAfter("battle/battle_base_lv"); }
    std::string rings() { return shownAfter("battle/battle_circular_lv"); }

    static Names loops() {
        Names files;
        for (const auto& effect : Audio::instance().soundingEffects()) {
            if (effect.loops) files.push_back(effect.file);
        }
        return files;
    }

    /// In how many frames of the coming seconds a battle picture shows.
    int framesShowing(const std::string& name, int seconds) {
        int count = 0;
        for (int frame = 0; frame < seconds * 30; ++frame) {
            // Looking at single frames lets a test tell a steady picture from a blinking one: in
            // 20 s a steady one shows in 600 frames, one that is on half the time in about 300.
            wait(frames(1));
            count += showsPicture(name) ? 1 : 0;
        }
        return count;
    }

    double storedBattles() { return database().number("SELECT count(*) FROM battle_record"); }
};

TEST_F(BattleScene, TheClockStartsAfterTheCountdownAndNothingCountsBefore) {
    for (const auto& [code, seconds] : {std::pair(kStartIn3, 4), std::pair(kStartIn2, 3), std::pair(kStartIn1, 2)}) {
        SCOPED_TRACE(code);
        getReady(code);
        wait(seconds - 0.01);
        // Sent a hundredth of a second before the battle starts, so none of these may take effect,
        // not even the ends.
        send({hit(5), kAttackOn, kDestroyed, kForcedEnd, kEnd, kTimeOut});
        wait(0.01 + 2.5);
        EXPECT_THAT(texts(), ElementsAre("05:57.50", "TIME\nLEFT"));
        EXPECT_EQ(percentage(), "100");
    }
    EXPECT_THAT(music(), HasSubstr("electronic-hard-rock"));
    EXPECT_EQ(log.count("Start!!!"), 3);
    EXPECT_EQ(storedBattles(), 0);
}

TEST_F(BattleScene, TheRingLandsInTheMiddleEvenAfterTheShortestCountdown) {
    getReady(kStartIn1);
    // The shortest countdown takes 2 s, so the ring is watched from 0.7 s into the battle.
    wait(2.7);
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_NEAR(boxOf("battle/battle_circular_lv1.png").center().y, vantor::Config::centerY, 12) << frame;
        wait(frames(1));
    }
}

TEST_F(BattleScene, EveryHitCountsTheRingDownThroughTheThreeLevels) {
    // The percentage is the share of 12 points, rounded down: 11 / 12 gives 91 and 8 / 12 gives
    // 66. Level 2 begins at 9 points and level 3 at 6.
    const std::vector<std::pair<std::string, std::string>> steps{{"91", "1"}, {"83", "1"}, {"75", "2"}, {"66", "2"},
                                                                 {"58", "2"}, {"50", "3"}, {"41", "3"}, {"33", "3"},
                                                                 {"25", "3"}, {"16", "3"}, {"8", "3"}};
    fightFor(1);
    int left = kLifePoints;
    for (const auto& [percent, level] : steps) {
        // The final hit look belongs to the last point, so it must be absent before each of these
        // hits.
        EXPECT_FALSE(showsPicture("battle_bg_final_hit"));
        // A repeated or stale report, and the codes on either side of the hits, change nothing.
        send({hit(left - 1), hit(left - 1), hit(left), hit(0), hit(kLifePoints), kRaceMode, kStartIn3});
        --left;
        wait(0.6);
        EXPECT_EQ(percentage(), percent);
        EXPECT_EQ(bases(), level);
        EXPECT_EQ(rings(), level);
    }
    EXPECT_TRUE(showsPicture("battle_bg_final_hit"));
    EXPECT_GT(framesShowing("battle_text_finalhit", 2), 30);
}

TEST_F(BattleScene, LevelsArriveInOrderAndNeverGoBack) {
    struct Case {
        const char* what;
        std::vector<int> commands;
        std::string basesSoonAfter, basesInTheEnd, percent;
    };
    // Landing exactly on 9 or 6 points delays the new level by more than 0.25 s, while going past
    // the boundary shows it by then. So 9 followed by 5 must show level 3 early, and must not fall
    // back when the delayed level 2 would have arrived.
    for (const Case& c : std::vector<Case>{
             {"landing on level 2 waits", {hit(10), hit(9)}, "1", "2", "75"},
             {"jumping into level 2 does not", {hit(10), hit(8)}, "2", "2", "66"},
             {"landing on level 3 from level 1", {hit(6)}, "1", "3", "50"},
             {"jumping into level 3 from level 1", {hit(1)}, "3", "3", "8"},
             {"level 3 overtakes a pending level 2", {hit(9), hit(5)}, "3", "3", "41"},
             {"both pending", {hit(9), hit(6)}, "1", "3", "50"},
         }) {
        SCOPED_TRACE(c.what);
        fightFor(1);
        send(c.commands);
        wait(0.25);
        EXPECT_EQ(bases(), c.basesSoonAfter);
        wait(1);
        EXPECT_EQ(bases(), c.basesInTheEnd);
        EXPECT_EQ(rings(), c.basesInTheEnd);
        EXPECT_EQ(percentage(), c.percent);
    }
}

TEST_F(BattleScene, APendingArrivalIsDroppedOnceTheBattleHasEnded) {
    fightFor(1);
    // The hit on 9 leaves level 2 pending, and the end must cancel both its picture and its sound.
    send({hit(9), kEnd});
    wait(0.5);
    EXPECT_EQ(bases(), "1");
    EXPECT_THAT(soundingEffects(), testing::Not(Contains("sound/Station Hit B.mp3")));

    fightFor(1);
    send({hit(1), kDestroyed});
    EXPECT_EQ(framesShowing("battle_text_finalhit", 1), 0);
}

TEST_F(BattleScene, TheWinShowPlaysOnTheLastLevelHoweverItCame) {
    for (const auto& hits : std::vector<std::vector<int>>{{}, {hit(9)}, {hit(6)}, {hit(2)}}) {
        SCOPED_TRACE(testing::PrintToString(hits));
        fightFor(1);
        send(hits);
        send({kDestroyed});
        // The half puts the check inside a frame and not on the change between two, so that one
        // particular boom picture can be expected.
        wait(frames(5.5));
        EXPECT_EQ(bases(), "3");
        EXPECT_TRUE(showsPicture("battle_cursor_lv3"));
        EXPECT_FALSE(showsPicture("battle_circular_lv3b"));
        EXPECT_THAT(pictures(), Contains(testing::StartsWith("boom/")).Times(1));
        EXPECT_TRUE(shows("boom/boom_00005.png"));

        wait(1);
        EXPECT_EQ(percentage(), "0");
        wait(4.8);
        EXPECT_THAT(pictures(),
                    testing::IsSupersetOf({"battle/battle_bg_mission_clear.png", "battle/battle_cursor_lv1.png"}));
        EXPECT_EQ(pictures().back(), "battle/battle_text_missionclear.png");
        EXPECT_EQ(percentage(), "");
        EXPECT_THAT(texts(), IsEmpty());
        // 5.5 frames, 1 s, 4.8 s and this 0.02 s make just over 6 s, when the show gives way to
        // the next page.
        wait(0.02);
        EXPECT_EQ(pageName(), "BattleRecord");
    }
    EXPECT_EQ(log.count("play sound VICTORY FANFARE"), 4);
}

TEST_F(BattleScene, AttackModeHidesTheRingUntilItEndsOrAHitLands) {
    fightFor(1);
    // The second round ends with a hit down to one point. The checks after the loop rely on that,
    // since the final hit text needs it.
    for (const auto& [ending, percent] : {std::pair(kAttackOff, "100"), std::pair(hit(1), "8")}) {
        // Sent twice, yet a single loop may sound below.
        send({kAttackOn, kAttackOn});
        EXPECT_EQ(framesShowing("attack-target", 20), 600);
        EXPECT_NEAR(framesShowing("attack-msg", 2), 30, 5);
        EXPECT_EQ(percentage() + rings(), "");
        EXPECT_THAT(loops(), ElementsAre(HasSubstr("SPACEFLUTTER")));

        send({ending});
        wait(0.5);
        EXPECT_EQ(percentage(), percent);
        EXPECT_THAT(pictures(), Each(testing::Not(HasSubstr("attack"))));
        EXPECT_THAT(loops(), IsEmpty());
    }

    send({kAttackOn});
    wait(0.3);
    EXPECT_EQ(framesShowing("battle_text_finalhit", 1), 0);
    send({kAttackOff});
    EXPECT_GT(framesShowing("battle_text_finalhit", 1), 15);
}

TEST_F(BattleScene, DigitsThatCountDownInAttackModeStayHiddenUntilItEnds) {
    fightFor(1);
    send({hit(11), kAttackOn});
    wait(1);
    EXPECT_EQ(percentage(), "");
    send({kAttackOff});
    // There is no wait before this: the digits must have counted down to 91 while they were
    // hidden.
    EXPECT_EQ(percentage(), "91");
}

TEST_F(BattleScene, TheHitMaskAlwaysEndsHiddenAndTheShakeWhereItBegan) {
    fightFor(1);
    const Rect atRest = boxOf("battle/battle_bg_normal.png");
    send({hit(11)});
    wait(0.3);
    ASSERT_TRUE(showsPicture("battle_mask_hit_v02"));
    ASSERT_NE(boxOf("battle/battle_bg_normal.png"), atRest);

    // Strikes while the first mask and shake are still running. A shake that took its resting
    // place from the shaken position would leave the background displaced.
    send({hit(10)});
    EXPECT_NEAR(framesShowing("battle_mask_hit_v02", 2), 30, 2);
    wait(0.1);
    EXPECT_FALSE(showsPicture("battle_mask_hit_v02"));
    EXPECT_EQ(boxOf("battle/battle_bg_normal.png"), atRest);
}

TEST_F(BattleScene, TheClockReadsSixMinutesLessItsTicksInHundredthsUntilItHurries) {
    fightFor(0);
    int now = 0;
    for (const auto& [ticks, shown] :
         {std::pair(1, "05:59.99"), std::pair(100, "05:59.00"), std::pair(6'000, "05:00.00"),
          std::pair(11'001, "04:09.99"), std::pair(12'000, "04:00.00"), std::pair(25'600, "01:44.00"),
          std::pair(25'601, "01:43.99"), std::pair(34'999, "00:10.01")}) {
        // `std::exchange` stores the new count and returns the previous one, so this waits for the
        // difference: from 100 to 6,000 ticks, 59 s.
        wait((ticks - std::exchange(now, ticks)) / 100.0);
        EXPECT_THAT(texts(), Contains(shown)) << ticks << " ticks";
    }
}

TEST_F(BattleScene, AFullBattleHurriesWhenItsClockReadsTenSecondsAndIsLostTwoSecondsPastZero) {
    // At 350 s the clock reads ten seconds and the alarm starts. The 11.99 s further down lead to
    // 361.99 s, and at 362 s the battle is lost, though the time stored is 360.
    fightFor(349.99);
    EXPECT_THAT(loops(), IsEmpty());
    wait(0.01);
    EXPECT_THAT(loops(), ElementsAre(HasSubstr("ALARM")));
    EXPECT_TRUE(shows("00:10.00"));

    wait(11.99);
    EXPECT_TRUE(showsPicture("battle_bg_hurry_up"));
    EXPECT_TRUE(showsPicture("battle_hurry_up"));
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(storedBattles(), 0);
    wait(0.01);
    EXPECT_THAT(database().run("SELECT game_used_time, game_win FROM battle_record"), ElementsAre("360.0|0"));
    EXPECT_THAT(loops(), IsEmpty());

    wait(2);
    EXPECT_TRUE(shows("00:00.00"));
    EXPECT_TRUE(showsPicture("battle_text_gameover"));
    EXPECT_THAT(music(), HasSubstr("lap-video-game"));
    wait(3.99);
    EXPECT_EQ(pictures().back(), "battle/battle_text_gameend.png");
    wait(0.01);
    EXPECT_EQ(pageName(), "BattleRecord");
}

TEST_F(BattleScene, HurryUpKeepsTheBackgroundOfANearlyDestroyedStation) {
    fightFor(340);
    // With three points left, the hurry-up sign comes without battle_bg_hurry_up, the background
    // that goes with it when no hit has landed.
    send({hit(3)});
    wait(11);
    EXPECT_TRUE(showsPicture("battle_hurry_up"));
    EXPECT_TRUE(showsPicture("battle_bg_normal"));
}

TEST_F(BattleScene, EveryEndSilencesTheLoopsAndEndsTheAttackLook) {
    for (const int ending : {kDestroyed, kForcedEnd, kEnd}) {
        SCOPED_TRACE(ending);
        // One second into the alarm, so together with the attack sound two loops are running when
        // the end comes.
        fightFor(351);
        send({hit(5), kAttackOn});
        ASSERT_EQ(loops().size(), 2);
        // The attack command after the end must not start its loop again.
        send({ending, kAttackOn});
        EXPECT_THAT(loops(), IsEmpty());
        wait(0.5);
        EXPECT_THAT(pictures(), Each(testing::Not(testing::ContainsRegex("attack|mask|battle_hurry_up"))));
    }
}

TEST_F(BattleScene, EveryWayOutOfARunningBattleSilencesTheLoopsAndStoresNothing) {
    for (const auto& [way, nextPage] : {std::pair("85", "CheckIn"), std::pair("86", "CheckIn"),
                                        std::pair("back\ntap profile/btn_top_ok.png", "Home")}) {
        SCOPED_TRACE(way);
        fightFor(351);
        const float volume = musicVolume();
        send({kAttackOn});
        play(way);
        EXPECT_EQ(pageName(), nextPage);
        EXPECT_THAT(loops(), IsEmpty());
        EXPECT_EQ(musicVolume(), volume);
    }
    EXPECT_EQ(storedBattles(), 0);
}

TEST_F(BattleScene, EveryWayOutOfAnEndShowRestoresTheMusic) {
    data.write("settings.json", R"({"music": 0.75})");
    for (const int ending : {kEnd, kDestroyed}) {
        for (const auto& [way, nextPage] : {std::pair("85", "CheckIn"), std::pair("86", "CheckIn"),
                                            std::pair("back", "Home"), std::pair("wait 4", "BattleRecord")}) {
            SCOPED_TRACE(fmt::format("{}, {}", ending, way));
            fightFor(1);
            send({ending});
            // The show lasts 6 s, so these 2 s and the script's `wait 4` let it run out by itself;
            // the other ways cut it short.
            wait(2);
            EXPECT_FLOAT_EQ(musicVolume(), 0.2f);
            play(way);
            wait(10);
            EXPECT_EQ(pageName(), nextPage);
            EXPECT_FLOAT_EQ(musicVolume(), 0.75f);
        }
    }
    // Two endings times four ways: leaving the show early does not lose the battle.
    EXPECT_EQ(storedBattles(), 8);
}

TEST_F(BattleScene, QuittingAsksOnlyWhileTheBattleRunsAndOnlyTheNewestBoxAnswers) {
    getReady();
    back();
    EXPECT_EQ(pageName(), "Home");

    fightFor(1);
    // Two boxes now lie on the page. Cancel closes the newer; the older is no longer heard, so its
    // OK does not leave the battle, which goes on, as the hit below shows.
    play("back\nback");
    EXPECT_THAT(texts(), Contains(kQuestion).Times(2));
    tap("profile/btn_top_cancel.png");
    tap("profile/btn_top_ok.png");
    EXPECT_EQ(pageName(), "Battle");

    send({hit(11)});
    wait(1);
    EXPECT_EQ(percentage(), "91");
}

}  // namespace
}  // namespace testing_support
