#include <optional>

#include "Support/Figures.h"
#include "Support/Process.h"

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

/// A loop that spins takes a whole core; one that sleeps takes what its frames and its music need.
void idle(benchmark::State& state, const std::string& where, const std::string& way, Goal goal) {
    timeEach(state, [&] {
        RunningProgram program(kToHome + way + kWatchedSeconds);
        program.awaitDump();
        const double before = program.processorMilliseconds();
        const double watched = millisecondsOf([&] { program.awaitDump(); });
        const double used = program.processorMilliseconds() - before;
        report("Share of one core, all threads: " + where, 100 * used / watched, "%", goal);
        return used;
    });
}
BENCHMARK_CAPTURE(idle, onAPage, "on the home page", "", atMost(50))->Apply(timedRuns<1>);
BENCHMARK_CAPTURE(idle, inTheBackground, "in the background", "background\n", atMost(2))->Apply(timedRuns<1>);

}  // namespace
}  // namespace bench
