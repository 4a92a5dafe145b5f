/*
 * Plays battles to their end and reads back what the database holds: the battle, who took part,
 * and the progress of achievements. A test typically runs a battle with `fightFor`, ends it with
 * `send` or a script, and queries through `newest`, `progressOf` and `contestants`; rows come back
 * as text with `|` between the columns. Battles add up within a test, so later expectations
 * include the earlier ones. Some tests make inserts fail and follow the notice that the player
 * then sees.
 */
#include <functional>

#include "Classes/Battle/BattleFixture.h"
#include "Core/Settings.h"

namespace testing_support {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr auto kNotice = "The battle could not be saved.";

class BattleStorage : public BattleFixture {
protected:
    /// Of the newest battle, first hit first.
    std::string storedHitTimes() {
        std::string columns = "time_live_point_11";
        // The first hit leaves 11 points, so the columns run from 11 down to 0 and give twelve
        // values.
        for (int left = 10; left >= 0; --left) columns += fmt::format(", time_live_point_{}", left);
        return newest(columns);
    }

    std::string newest(const std::string& columns) {
        return database().run(fmt::format("SELECT {} FROM battle_record ORDER BY id DESC", columns)).at(0);
    }

    /// The quantities of achievements 18 to 29: minutes, finishes within 6 to 3 minutes, wins.
    std::string progressOf(int player) {
        // The inner query sorts, because group_concat joins the rows in the order it meets them.
        constexpr auto kQuery = R"(SELECT group_concat(current_quantity, ' ') FROM
            (SELECT * FROM achievement_player_relation WHERE player_id = {} ORDER BY achievement_id))";
        return database().run(fmt::format(kQuery, player)).at(0);
    }

    Names contestants() { return database().run("SELECT * FROM battle_record_player_relation ORDER BY rowid"); }
};

TEST_F(BattleStorage, EachEndStoresItsOwnTimeOnceWithTheSecondOfEveryHit) {
    struct Case {
        const char* script;
        float usedTime;
        const char* pointsLeftAndWin;
        const char* hitTimes;
    };
    int round = 0;
    // The expected seconds are 360 less the whole seconds that remain, cut toward zero. A hit at
    // 4.63 s leaves 355.37, so it is stored as 5; half a second past zero, -0.5 is cut to 0, which
    // gives 360. A jump fills the points it skips: code 104 after 107 gives 15 to the points 10, 9
    // and 8.
    for (const Case& c : {
             Case{"wait 4.63\n107\nwait 10\n104\nwait 143.57\n88", 158.2f, "0|1",
                  "5|15|15|15|159|159|159|159|159|159|159|159"},
             Case{"107\nwait 0.5\n106\nwait 159.5\n81", 160, "10|0", "0|1|0|0|0|0|0|0|0|0|0|0"},
             Case{"wait 20\n82", 360, "12|0", "0|0|0|0|0|0|0|0|0|0|0|0"},
             Case{"89\nwait 1.5\n81", 360, "12|0", "0|0|0|0|0|0|0|0|0|0|0|0"},
             Case{"89\nwait 0.5\n107\nwait 1\n106\nwait 0.6", 360, "10|0", "360|361|0|0|0|0|0|0|0|0|0|0"},
             Case{"wait 1.5\n97\n89\nwait 1.9\n88", 361.9f, "0|1", "2|2|2|2|2|2|2|2|2|2|2|361"},
             // A hit in the tick that makes a whole second, one a tick later, and a win a tick before three minutes.
             Case{"wait 100\n107\nwait 0.01\n106\nwait 79.94\n88", 179.95f, "0|1",
                  "100|101|180|180|180|180|180|180|180|180|180|180"},
         }) {
        SCOPED_TRACE(c.script);
        fightFor(0);
        play(c.script);
        // These arrive after the end and must neither add a second battle nor change the stored
        // one.
        send({hit(1), kDestroyed, kForcedEnd, kEnd});

        EXPECT_EQ(database().number("SELECT count(*) FROM battle_record"), ++round);
        EXPECT_EQ(newest("game_round, num_players"), fmt::format("{}|2", round));
        EXPECT_EQ(std::stof(newest("game_used_time")), c.usedTime);
        EXPECT_EQ(newest("remain_live_point, game_win"), c.pointsLeftAndWin);
        EXPECT_EQ(storedHitTimes(), c.hitTimes);
    }
    EXPECT_EQ(Settings::instance().getInt("racing_time", 0), round);
}

TEST_F(BattleStorage, AWinATickBeforeThreeMinutesIsWithinThemOnItsPageAndForItsAchievementAndOneAtThreeIsNot) {
    // The count is 1 in the second round too: the first battle still counts, and the one of
    // exactly 180 s adds nothing.
    for (const auto& [seconds, shown, winsWithinThree] :
         {std::tuple(179.95, "2:59", "1"), std::tuple(180.0, "3:00", "1")}) {
        SCOPED_TRACE(shown);
        fightFor(seconds);
        send({kDestroyed});
        wait(6);
        EXPECT_EQ(pageName(), "BattleRecord");
        EXPECT_TRUE(shows(shown));
        EXPECT_EQ(database().run("SELECT current_quantity FROM achievement_player_relation WHERE player_id = 7 AND "
                                 "achievement_id = 25"),
                  Names{winsWithinThree});
    }
}

TEST_F(BattleStorage, EachBattleCountsAsItsNearestHundredthAsItsPageShowsItEvenFromAnEarlierVersion) {
    // 18,000 ticks as an earlier version summed them: its page shows 3:00.
    database().run(
        fmt::format("INSERT INTO battle_record (id, game_used_time, game_win) VALUES (1, {}, 1);"
                    "INSERT INTO battle_record_player_relation VALUES (1, {})",
                    static_cast<double>(179.99998f), kPilot));
    fightFor(55.55);
    send({kDestroyed});
    // 180.00 + 55.55 s make 3 whole minutes. Both battles lie within six, five and four minutes,
    // but only the second within three.
    EXPECT_EQ(progressOf(kPilot), "3 3 3 3 2 2 2 1 2 2 2 2");
    fightFor(64.45);
    send({kDestroyed});
    // 119.9999962 s as the floats of the two add up.
    EXPECT_EQ(progressOf(kPilot), "5 5 5 5 3 3 3 2 3 3 3 3");
    // The guest took part only in the two new battles: 55.55 + 64.45 s must count as two full
    // minutes.
    EXPECT_EQ(progressOf(kGuest), "2 2 2 2 2 2 2 2 2 2 2 2");
}

TEST_F(BattleStorage, ALostBattleCountsAsFinishedWithinItsTimeAndGuestsMakeProgressToo) {
    fightFor(200);
    send({kForcedEnd});
    // 200 s are 3 whole minutes and a finish within six, five and four minutes, but not three. A
    // loss leaves the four win counts at 0.
    EXPECT_EQ(progressOf(kPilot), "3 3 3 3 1 1 1 0 0 0 0 0");

    fightFor(100);
    send({kDestroyed});
    EXPECT_EQ(progressOf(kPilot), "5 5 5 5 2 2 2 1 1 1 1 1");
    EXPECT_EQ(progressOf(kGuest), progressOf(kPilot));
    EXPECT_THAT(contestants(), ElementsAre("1|7", "1|-997", "2|7", "2|-997"));
}

TEST_F(BattleStorage, MinutesAndWinsStopAtTheirTargetsButFinishesDoNot) {
    database().run(R"(
        WITH RECURSIVE battles(id) AS (SELECT 1 UNION SELECT id + 1 FROM battles WHERE id < 69)
        INSERT INTO battle_record (id, game_used_time, game_win) SELECT id, 270, 1 FROM battles;
        INSERT INTO battle_record_player_relation SELECT id, 7 FROM battle_record)");
    fightFor(1);
    send({kDestroyed});
    // 69 battles of 270 s and one of 1 s make 310.5 minutes: the first three counts stop at 60,
    // 180 and 300, while the fourth goes on to 310. The battles of 270 s miss the limits of four
    // and three minutes, so those two counts hold the new battle alone.
    EXPECT_EQ(progressOf(kPilot), "60 180 300 310 70 70 1 1 10 25 50 70");
    EXPECT_EQ(progressOf(kGuest), "0 0 0 0 1 1 1 1 1 1 1 1");
}

TEST_F(BattleStorage, ABattleIsStoredWholeOrNotAtAllAndSaysSoAndItsPageShowsEitherWay) {
    fightFor(1);
    send({kDestroyed});
    const std::string progress = progressOf(kPilot);

    // The second and third conditions let the profile's own rows through, so the refusal of a
    // guest's row must undo those as well.
    for (const auto& [table, condition] :
         {std::pair("battle_record", "1"), std::pair("battle_record_player_relation", "NEW.player_id < 0"),
          std::pair("achievement_player_relation", "NEW.player_id < 0 AND NEW.achievement_id = 29")}) {
        SCOPED_TRACE(table);
        database().refuseInserts(table, condition);
        // 65.5 s would add a minute to the profile's progress if any of it were kept.
        fightFor(65.5);
        send({kDestroyed});
        EXPECT_TRUE(shows(kNotice));
        wait(6);
        database().acceptInserts(table);

        EXPECT_THAT(texts(), ElementsAre("1:05", kNotice));
        tap("options/options_ok.png");
        EXPECT_THAT(texts(), ElementsAre("1:05"));
        EXPECT_THAT(database().run("SELECT id FROM battle_record"), ElementsAre("1"));
        EXPECT_THAT(contestants(), ElementsAre("1|7", "1|-997"));
        EXPECT_EQ(progressOf(kPilot), progress);
    }
    EXPECT_EQ(log.count("could not be stored"), 3);
}

TEST_F(BattleStorage, TheNoticeThatABattleWasNotSavedStaysOverThePageThatFollowsUntilItIsTapped) {
    const std::pair<std::function<void()>, const char*> ways[]{{[this] { wait(6); }, "BattleRecord"},
                                                               {[this] { send({kBattleMode}); }, "CheckIn"},
                                                               {[this] { back(); }, "Home"}};
    database().refuseInserts("battle_record", "1");
    for (const auto& [leave, page] : ways) {
        SCOPED_TRACE(page);
        fightFor(10);
        send({kDestroyed});
        leave();
        wait(10);
        EXPECT_EQ(pageName(), page);
        EXPECT_THAT(texts(), Contains(kNotice).Times(1));

        tap("options/options_ok.png");
        EXPECT_FALSE(shows(kNotice));
    }
}

TEST_F(BattleStorage, TheExampleScriptWinsABattleOnAnyScreenWithOrWithoutTheOverlays) {
    for (const PixelSize screen : {kWideScreen, kNarrowScreen}) {
        options.runtime.windowSize = screen;
        play(readFile(VANTOR_SOURCE_DIR "/Examples/battle.script"));
        EXPECT_EQ(pageName(), "BattleRecord");
        EXPECT_EQ(newest("remain_live_point, game_win, num_players"), "0|1|4");
        EXPECT_EQ(storedHitTimes(), "3|6|9|12|21|24|27|33|36|39|42|46");

        // The settings are written after the program has quit, for the next round to read: the
        // wide screen runs with the overlays, the narrow one without.
        quit();
        data.write("settings.json", R"({"isDontShowAgainWaitingStatus": true, "isDontShowAgainCheckIn": true})");
    }
    EXPECT_EQ(contestants().size(), 8);
}

}  // namespace
}  // namespace testing_support
