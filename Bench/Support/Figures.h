#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

/// Measuring, and the table of figures and goals that ends a run.
namespace bench {

constexpr double kFrameMilliseconds = 33;

struct Goal {
    enum class Bound { AtMost, AtLeast };

    Bound bound;
    double limit;
};

constexpr Goal atMost(double limit) {
    return {Goal::Bound::AtMost, limit};
}

constexpr Goal atLeast(double limit) {
    return {Goal::Bound::AtLeast, limit};
}

/// Adds a row to the table. A figure without a goal is there to explain its neighbours.
void report(const std::string& what, double value, const std::string& unit, std::optional<Goal> goal = {});
void printFigures();

/// Of the wall clock.
double millisecondsOf(const std::function<void()>& work);

/// Repeated measurements of one thing. Asking about none at all throws, since the benchmark has then lost its way.
class Samples {
public:
    void add(double value);

    double sum() const;
    double mean() const { return sum() / static_cast<double>(values_.size()); }
    /// The smallest sample that this share of all samples do not exceed.
    double percentile(double percent) const;
    double median() const { return percentile(50); }
    double worst() const { return percentile(100); }

private:
    const std::vector<double>& sorted() const;

    std::vector<double> values_;
};

/// Runs the benchmark's iterations; each does its own setting up, and answers the milliseconds that count.
Samples timeEach(benchmark::State& state, const std::function<double()>& iteration);

/// Sets a benchmark up for `timeEach`: `BENCHMARK(launch)->Apply(timedRuns<5>)`.
template <int kRuns>
void timedRuns(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace bench
