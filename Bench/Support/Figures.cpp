/*
 * Gathers measurements as finished rows of text and prints them together. A benchmark runs its
 * iterations through `timeEach`, asks the returned samples for a figure and hands it to `report`;
 * the rows wait in one shared list until `printFigures` goes through them.
 */
#include "Support/Figures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

namespace bench {
namespace {

std::vector<std::string>& rows() {
    static std::vector<std::string> rows;
    return rows;
}

std::string verdictOn(double value, Goal goal) {
    const bool isCeiling = goal.bound == Goal::Bound::AtMost;
    const bool isMet = isCeiling ? value <= goal.limit : value >= goal.limit;
    return fmt::format("{:<8} {:<4} {}", isCeiling ? "at most" : "at least", goal.limit, isMet ? "met" : "MISSED");
}

}  // namespace

void report(const std::string& what, double value, const std::string& unit, std::optional<Goal> goal) {
    rows().push_back(fmt::format("{:<68}{:>9.2f} {:<6} {}", what, value, unit, goal ? verdictOn(value, *goal) : ""));
}

void printFigures() {
    fmt::print("\n{:<68}{:>9} {:<6} {}\n", "What", "Measured", "", "Goal");
    for (const std::string& row : rows()) fmt::print("{}\n", row);
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Samples::add(double value) {
    // Keeps the values in ascending order, since `percentile` picks by position.
    values_.insert(std::ranges::upper_bound(values_, value), value);
}

double Samples::sum() const {
    return std::reduce(sorted().begin(), sorted().end());
}

double Samples::percentile(double percent) const {
    // The rank is rounded up, then counted from zero: for the 99th percentile of 150 samples,
    // ceil(148.5) - 1 gives index 148. The percentage must be above 0, or the index wraps round
    // and `at` throws.
    return sorted().at(static_cast<std::size_t>(std::ceil(percent * static_cast<double>(values_.size()) / 100)) - 1);
}

const std::vector<double>& Samples::sorted() const {
    if (values_.empty()) throw std::runtime_error("a benchmark found nothing to measure");
    return values_;
}

Samples timeEach(benchmark::State& state, const std::function<double()>& iteration) {
    Samples samples;
    for ([[maybe_unused]] auto _ : state) {
        const double milliseconds = iteration();
        samples.add(milliseconds);
        // The library takes seconds.
        state.SetIterationTime(milliseconds / 1000);
    }
    return samples;
}

}  // namespace bench
