#include <optional>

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
