#include "Racing/PlayerTimer.h"

#include <algorithm>

namespace vantor {

void PlayerTimer::initVariable() {
    stopTiming();
    disqualified = false;
    lapCount = 0;
    laps = {};
}

void PlayerTimer::stopTiming() {
    previousRank = kNone;
    currentLap = kNone;
}

void PlayerTimer::startLap(int number) {
    currentLap = number;
    lapCount = number;
    lap(number).ticks = 0;
}

void PlayerTimer::update() {
    if (disqualified || currentLap == kNone) return;
    Lap& running = lap(currentLap);
    if (running.finished) return;
    if (running.isOverLimit()) {
        disqualified = true;
    } else {
        ++running.ticks;
    }
}

void PlayerTimer::applyResult(const PlayerResult& result) {
    const std::array times{result.lap1Time, result.lap2Time, result.lap3Time};
    lapCount = result.lapCount;
    // A time of 0 is a lap that was not finished, one over the limit is a lap that the race does not count, and laps
    // are flown in order: none after either counts as finished.
    bool isFlownSoFar = true;
    for (int index = 0; index < lapCount; ++index) {
        Lap& lap = laps[index];
        lap.ticks = Config::toHundredths(times[index]);
        isFlownSoFar = isFlownSoFar && lap.ticks != 0 && !lap.isOverLimit();
        lap.finished = isFlownSoFar;
    }
    disqualified = !hasFinishedAllLaps();
}

bool PlayerTimer::hasFinishedAllLaps() const {
    return std::ranges::all_of(laps, &Lap::finished);
}

int PlayerTimer::getTotalTicksLap(int number) const {
    int total = 0;
    for (int index = 0; index < number; ++index) {
        if (laps[index].hasStarted()) total += laps[index].ticks;
    }
    return total;
}

float PlayerTimer::getTotalTime() const {
    return std::ranges::any_of(laps, &Lap::hasStarted) ? Config::toSeconds(getTotalTicksLap(Station::kLaps)) : kNone;
}

float PlayerTimer::getAverageTime() const {
    if (getTotalTime() == kNone || lapCount == 0) return kNone;
    return static_cast<float>(getTotalTicksLap(Station::kLaps) / (lapCount * Config::kTicksPerSecond));
}

}  // namespace vantor
