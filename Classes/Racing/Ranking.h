#pragma once

#include "Racing/PlayerTimer.h"

/// Who stands where in a race. Check-in order breaks every tie, and the ranks are always 0, 1, 2... each once.
namespace vantor::Ranking {

/// Gives a drone that is about to start the place after those that have; those still waiting follow it.
void placeStarter(const PlayerTimers& timers, PlayerTimer& starter);

/// Ranks by laps finished and then by the time they took, to the hundredth that the boards show, looking no further
/// than this lap.
void reArrangeLapPosOfPlayer(const PlayerTimers& timers, int lap);
/// The same over all the laps. This one decides the race positions.
void reArrangeLap3PosOfPlayer(const PlayerTimers& timers);

struct PositionChange {
    enum class Kind { None, Overtake, FallBehind };

    Kind kind = Kind::None;
    PlayerTimer* other = nullptr;  ///< who was passed, or who took the place
};

/// What there is to announce about a drone that has just finished a lap and been ranked.
/// Each drone's last change counts, however old, so one change may be announced more than once.
PositionChange findPositionChange(const PlayerTimers& timers, const PlayerTimer& timer);

}  // namespace vantor::Ranking
