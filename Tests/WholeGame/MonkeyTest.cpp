/*
 * Lets the monkey play rounds of a fixed number of events, each in a new game with the next seed.
 * The screen is checked after each event, and the stored file once the round is over and the game
 * has quit. Visits and tallies add up over the rounds, because they decide when the run has been
 * everywhere and may stop.
 */
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

#include <gmock/gmock.h>

#include "Battle/Battle.h"
#include "BattleRecord/BattleRecord.h"
#include "Support/DatabaseFile.h"
#include "WholeGame/Knobs.h"
#include "WholeGame/Monkey.h"
#include "WholeGame/Visits.h"

namespace testing_support {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Each round has a fresh data folder and the next seed, so one that fails can be repeated on its own.
constexpr int kEventsPerRound = 5000;
/// A short run goes on for up to so many rounds, until it has been everywhere.
constexpr int kRoundsToGetEverywhere = 8;

// Finds races whose ranks are not exactly 1 to num_players, one drone each: ranks 1, 1, 3 for
// three players fail the distinct count. NOT applies to the whole IS TRUE, so a race without
// player rows, where min and max are NULL, counts as broken too.
constexpr auto kBrokenRaces = R"(
    SELECT id FROM record LEFT JOIN race_record_player_relation ON id = racing_id GROUP BY id
    HAVING NOT (count(rank) = num_players AND count(DISTINCT rank) = num_players AND min(rank) = 1
                AND max(rank) = num_players AND count(DISTINCT drone_id) = num_players
                AND min(drone_id) >= 1 AND max(drone_id) <= 8) IS TRUE)";
// A battle must be won exactly when no life point remains. The left join keeps battles without
// player rows, which then count 0 players.
constexpr auto kBrokenBattles = R"(
    SELECT id FROM battle_record LEFT JOIN battle_record_player_relation ON id = battle_id GROUP BY id
    HAVING count(player_id) <> num_players OR game_win <> (remain_live_point = 0)
           OR game_used_time NOT BETWEEN 0 AND 362.02)";
// Races and battles share one sequence of numbers. UNION ALL is needed, as a plain UNION would
// merge equal numbers and hide them.
constexpr auto kGamesSharingANumber = R"(
    SELECT game_round FROM (SELECT game_round FROM record UNION ALL SELECT game_round FROM battle_record)
    GROUP BY game_round HAVING count(*) > 1)";
constexpr auto kStrayRows = R"(
    SELECT racing_id FROM race_record_player_relation WHERE racing_id NOT IN (SELECT id FROM record) UNION ALL
    SELECT battle_id FROM battle_record_player_relation WHERE battle_id NOT IN (SELECT id FROM battle_record))";

/// What would spoil the game without crashing it; empty when there is nothing.
std::string faultOnScreen() {
    Node* page = host::runningPage();
    // Without a running page, as after the game has ended, there is nothing to check.
    if (!page) return "";

    const auto* receiver = dynamic_cast<vantor::VTRecorderDelegate*>(page);
    // Opened from the list, a battle's record has no business with the station.
    const bool mustListen = receiver && !dynamic_cast<vantor::BattleRecord*>(page);
    if (mustListen && vantor::VTRecorder::delegate != receiver) return "the page does not hear the station";

    const auto effects = Audio::instance().soundingEffects();
    const bool hasLoop = std::ranges::any_of(effects, &Audio::Effect::loops);
    // Only the battle page may have a looping sound.
    if (hasLoop && !dynamic_cast<vantor::Battle*>(page)) return "a sound has been left looping";

    const auto isLost = [](const auto& node) {
        // The sum is finite only if all its parts are, short of an overflow, so one check covers
        // all three.
        return !std::isfinite(node->position().x + node->position().y + node->scale());
    };
    return std::ranges::any_of(page->children(), isLost) ? "a place or a scale is not a number" : "";
}

class MonkeyRun : public testing::Test {
protected:
    void playRound(int seed) {
        // Said first, since a crash leaves no chance to say it later.
        std::cout << "Round with VANTOR_SEED=" << seed << std::endl;
        HeadlessGame game;
        Monkey monkey(game, seed);
        for (int event = 0; event < kEventsPerRound; ++event) {
            monkey.act();
            visits.look();
            // The first fault leaves the round at once and skips the checks below, and the failure
            // then keeps further rounds from starting.
            ASSERT_EQ(faultOnScreen(), "") << "on " << game.pageName() << " after event " << event;
        }
        expectAWayOut(game);
        game.quit();

        EXPECT_FALSE(game.hasMetBrokenAsset());
        EXPECT_EQ(game.log.count("Database error"), 0);
        expectSoundFile(game);
        tallyUp(game);
    }

    // Twenty presses of the back key must be enough from wherever the monkey stopped. A race and a
    // battle ask first, so their question is answered with OK.
    static void expectAWayOut(HeadlessGame& game) {
        for (int attempt = 0; attempt < 20 && !game.hasEnded(); ++attempt) {
            game.back();
            const bool isAsked = game.pageName() == "Racing" || game.pageName() == "Battle";
            if (isAsked) game.tap("profile/btn_top_ok.png");
            game.wait(1);
        }
        EXPECT_TRUE(game.hasEnded()) << "The back key does not lead out of " << game.pageName();
    }

    static void expectSoundFile(const HeadlessGame& game) {
        const DatabaseFile file(game.data.path());
        EXPECT_THAT(file.run("PRAGMA integrity_check"), ElementsAre("ok"));
        // Each query selects only offending rows, so an empty answer means that the rule holds.
        for (const char* faults : {kBrokenRaces, kBrokenBattles, kGamesSharingANumber, kStrayRows}) {
            EXPECT_THAT(file.run(faults), IsEmpty()) << faults;
        }
        for (const std::string& photo : file.run("SELECT head_image FROM player WHERE head_image <> ''")) {
            EXPECT_THAT(readFile(game.data / ("head_image_crop/" + photo)), Not(IsEmpty())) << photo;
        }
    }

    void tallyUp(const HeadlessGame& game) {
        const DatabaseFile file(game.data.path());
        const auto rows = [&](const std::string& from) { return std::lround(file.number("SELECT count(*) " + from)); };
        // Adding zero still creates the entry, so something that never happened shows up as 0 and
        // is not merely absent.
        tally["launches"] += game.log.count("database file path");
        tally["shares"] += game.log.count("onShareState success");
        tally["races stored"] += rows("FROM record");
        tally["battles won"] += rows("FROM battle_record WHERE game_win");
        tally["battles lost"] += rows("FROM battle_record WHERE NOT game_win");
        tally["profiles"] += rows("FROM player");
        tally["profiles with a photo"] += rows("FROM player WHERE head_image <> ''");
        tally["records read back"] += game.log.count("CRC match!");
        tally["records dropped"] += game.log.count("CRC not match!");
    }

    bool hasBeenEverywhere() const {
        const auto hasHappened = [](const auto& entry) { return entry.second > 0; };
        return visits.missed().empty() && std::ranges::all_of(tally, hasHappened);
    }

    Visits visits;
    std::map<std::string, long> tally;
};

TEST_F(MonkeyRun, NothingThatAMonkeyDoesBreaksTheGameOrItsFile) {
    const int wanted = knob("VANTOR_MONKEY_EVENTS", kEventsPerRound);
    int rounds = 0;
    const auto isDone = [&] {
        // With 12000 events wanted, at least 3 rounds are played, and up to 8 if something is
        // still missing. From 8 rounds on, coverage no longer prolongs the run.
        return rounds * kEventsPerRound >= wanted && (hasBeenEverywhere() || rounds >= kRoundsToGetEverywhere);
    };
    while (!isDone() && !HasFailure()) playRound(firstSeed() + rounds++);

    std::cout << rounds * kEventsPerRound << " events. Came up: " << visits.summary() << '\n';
    for (const auto& [what, count] : tally) std::cout << what << ": " << count << '\n';
    // A run cut short by a failure has not had its chance to get everywhere, so it is not blamed
    // for gaps as well.
    if (HasFailure()) return;
    EXPECT_THAT(visits.missed(), IsEmpty());
    EXPECT_THAT(tally, Each(testing::Pair(testing::_, testing::Gt(0))));
}

}  // namespace
}  // namespace testing_support
