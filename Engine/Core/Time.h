#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Engine time. It is counted in whole thirds of a microsecond, so that hundredths and frames both add up exactly.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3'000'000>>;

/// Longer than any run, and still safe to add to.
constexpr Duration kNever = Duration::max() / 4;

/// The length in seconds of this many animation frames.
constexpr double frames(double count) {
    return count / 30;
}

/// Anything that is not a positive number is no time at all; infinity is `kNever`.
constexpr Duration toDuration(double seconds) {
    const std::chrono::duration<double> span(seconds);
    if (!(seconds > 0)) return Duration::zero();
    return span < kNever ? std::chrono::round<Duration>(span) : kNever;
}

constexpr double toSeconds(Duration span) {
    return std::chrono::duration<double>(span).count();
}

}  // namespace engine
