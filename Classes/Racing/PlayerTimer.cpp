#include "Racing/PlayerTimer.h"

#include <algorithm>
#include <cmath>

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
    lap(number).time = 0;
}

void PlayerTimer::update(float step) {
    if (disqualified || currentLap == kNone) return;
    Lap& running = lap(currentLap);
    if (running.time > kTimeLimit) {
        disqualified = true;
    } else if (!running.finished) {
        running.time += step;
    }
}

void PlayerTimer::applyResult(const PlayerResult& result) {
    const std::array times{result.lap1Time, result.lap2Time, result.lap3Time};
    lapCount = result.lapCount;
    // A time of 0 is a lap that was not finished, and laps are flown in order: none after it counts as finished.
    bool isFlownSoFar = true;
    for (int index = 0; index < lapCount; ++index) {
        isFlownSoFar = isFlownSoFar && times[index] != 0;
        laps[index] = {.time = times[index], .finished = isFlownSoFar};
    }
    disqualified = !hasFinishedAllLaps();
}

bool PlayerTimer::hasFinishedAllLaps() const {
    return std::ranges::all_of(laps, &Lap::finished);
}

float PlayerTimer::getTotalTimeLap(int number) const {
    float total = 0;
    for (int index = 0; index < number; ++index) {
        if (laps[index].hasStarted()) total += laps[index].time;
    }
    return total;
}

float PlayerTimer::getTotalTime() const {
    return std::ranges::any_of(laps, &Lap::hasStarted) ? getTotalTimeLap(Station::kLaps) : kNone;
}

float PlayerTimer::getAverageTime() const {
    const float total = getTotalTime();
    return total == kNone || lapCount == 0 ? kNone : std::trunc(total / static_cast<float>(lapCount));
}

}  // namespace vantor
