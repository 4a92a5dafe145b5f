/*
 * Orders the drones of a race by one pairwise comparison, goesBefore, and writes the resulting
 * positions into the timers. reArrangeLap3PosOfPlayer ranks the last lap and then copies that
 * order to the race rank, keeping a replaced rank in previousRank. findPositionChange reads these
 * two ranks, so it has to be called after the ranking.
 */
#include "Racing/Ranking.h"

#include <algorithm>

namespace vantor::Ranking {
namespace {

bool goesBefore(const PlayerTimer& timer, const PlayerTimer& other, int lastLap) {
    if (!timer.hasStarted()) return false;
    if (!other.hasStarted()) return true;

    // The highest lap that this drone has finished decides. With three laps, a drone that has
    // finished two in 40 seconds does not pass one that has finished all three: at lap 2 the other
    // is a lap ahead, so the times are not compared.
    for (int lap = lastLap; lap >= 1; --lap) {
        if (!timer.lap(lap).finished) continue;
        if (!other.lap(lap).finished) return true;
        const bool isOtherALapAhead = lap < lastLap && other.lap(lap + 1).finished;
        if (!isOtherALapAhead && timer.getTotalTicksLap(lap) < other.getTotalTicksLap(lap)) return true;
    }
    return false;
}

}  // namespace

// The starter must not count as started yet. With two of five away, it gets rank 2 and the others
// waiting get 3 and 4.
void placeStarter(const PlayerTimers& timers, PlayerTimer& starter) {
    int next = static_cast<int>(std::ranges::count_if(timers, &PlayerTimer::hasStarted));
    starter.rank = next++;
    for (const auto& timer : timers) {
        if (!timer->hasStarted() && timer != &starter) timer->rank = next++;
    }
}

void reArrangeLapPosOfPlayer(const PlayerTimers& timers, int lap) {
    // Each in check-in order goes just before the first that it beats, so that a tie keeps check-in order.
    std::vector<PlayerTimer*> order;
    for (const auto& timer : timers) {
        const auto isBehind = [&](const PlayerTimer* other) { return goesBefore(*timer, *other, lap); };
        order.insert(std::ranges::find_if(order, isBehind), timer.get());
    }

    int position = 0;
    for (PlayerTimer* timer : order) timer->lap(lap).rank = position++;
}

void reArrangeLap3PosOfPlayer(const PlayerTimers& timers) {
    reArrangeLapPosOfPlayer(timers, Station::kLaps);
    for (const auto& timer : timers) {
        const int position = timer->lap(Station::kLaps).rank;
        if (timer->rank != position) timer->previousRank = std::exchange(timer->rank, position);
    }
}

PositionChange findPositionChange(const PlayerTimers& timers, const PlayerTimer& timer) {
    const bool keptItsPlace = timer.currentLap == 2 && timer.rank == timer.lap(1).rank;
    if (keptItsPlace || timer.previousRank == PlayerTimer::kNone) return {};

    // Moving from 2 to 1 overtakes the drone whose previous rank was 1; dropping from 0 to 1 falls
    // behind the one that now has rank 0.
    const bool movedUp = timer.rank < timer.previousRank;
    for (const auto& other : timers) {
        if (other == &timer || other->previousRank == PlayerTimer::kNone) continue;
        if (movedUp && other->previousRank == timer.rank) return {PositionChange::Kind::Overtake, other.get()};
        if (!movedUp && other->rank == timer.previousRank) return {PositionChange::Kind::FallBehind, other.get()};
    }
    return {};
}

}  // namespace vantor::Ranking
