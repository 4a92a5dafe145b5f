#include <optional>

#include <fmt/core.h>

#include "Support/DatabaseFile.h"
#include "Support/Figures.h"
#include "Support/RunningProgram.h"

namespace bench {
namespace {

/// Anything later than the start waits for the first frame, which is drawn at once.
constexpr auto kFirstFrame = "wait 0.02\ndump\n";
constexpr auto kToHome = "tap 1 1\nwait 3\n";
constexpr auto kWatchedSeconds = "dump\nwait 5\ndump\n";

void launch(benchmark::State& state) {
    const Samples times = timeEach(state, [] {
        std::optional<RunningProgram> program;
        return millisecondsOf([&] { program.emplace(kFirstFrame).awaitDump(); });
    });
    report("Launch to the first frame: slowest of 10", times.worst(), "ms", atMost(500));
}
BENCHMARK(launch)->Apply(timedRuns<10>);

/// Games as the game stores them, eight players in each, written in bulk beside the tables that a first launch made.
void storeGames(const testing_support::TemporaryFolder& data, int races, int battles) {
    RunningProgram(kFirstFrame, data).awaitDump();
    const testing_support::DatabaseFile file(data.path());
    file.run(fmt::format(R"(BEGIN;
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)
        INSERT INTO player (id, name, create_at, head_image, slogan) SELECT i, 'Pilot ' || i, '', '', '' FROM n;
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {0})
        INSERT INTO record (id, game_round, play_date_time, game_used_time, num_players) SELECT i, i, '', 60, 8 FROM n;
        INSERT INTO race_record_player_relation (racing_id, player_id, rank, lap1_time, lap2_time, lap3_time,
                                                 average_time, total_time, finish_lap1, finish_lap2, finish_lap3,
                                                 drone_id)
        SELECT record.id, player.id, player.id, 20, 20, 20, 20, 60, 1, 1, 1, player.id FROM record, player;
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {1})
        INSERT INTO battle_record (id, game_round, play_date_time, game_used_time, remain_live_point, num_players,
                                   game_win) SELECT i, {0} + i, '', 120, 0, 8, 1 FROM n;
        INSERT INTO battle_record_player_relation (battle_id, player_id)
        SELECT battle_record.id, player.id FROM battle_record, player;
        COMMIT)",
                         races, battles));
}

void launchAfterGames(benchmark::State& state) {
    const testing_support::TemporaryFolder data;
    storeGames(data, 10'000, 10'000);
    const Samples times = timeEach(state, [&] {
        std::optional<RunningProgram> program;
        return millisecondsOf([&] { program.emplace(kFirstFrame, data).awaitDump(); });
    });
    report("Launch to the first frame, with 10,000 races and 10,000 battles stored: slowest of 10", times.worst(), "ms",
           atMost(500));
}
BENCHMARK(launchAfterGames)->Apply(timedRuns<10>);

/// A loop that spins takes a whole core; one that takes a fifth at most counts as asleep. The other threads paint the
/// pixels and mix the music. With no display to wait on, SDL looks for events once a millisecond, and that counts too.
void idle(benchmark::State& state, const std::string& where, const std::string& way) {
    timeEach(state, [&] {
        RunningProgram program(kToHome + way + kWatchedSeconds);
        program.awaitDump();
        const double loopBefore = program.millisecondsOfMainThread();
        const double allBefore = program.millisecondsOfAllThreads();
        const double watched = millisecondsOf([&] { program.awaitDump(); });
        const double loop = program.millisecondsOfMainThread() - loopBefore;
        const double all = program.millisecondsOfAllThreads() - allBefore;

        report(where + ", share of one core: the loop", 100 * loop / watched, "%", atMost(20));
        report(where + ", share of one core: all threads", 100 * all / watched, "%");
        return loop;
    });
}
BENCHMARK_CAPTURE(idle, onAPage, "On the home page", "")->Apply(timedRuns<1>);
BENCHMARK_CAPTURE(idle, inTheBackground, "In the background", "background\n")->Apply(timedRuns<1>);

}  // namespace
}  // namespace bench
