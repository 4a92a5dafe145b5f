#pragma once

#include <array>
#include <vector>

#include "Config/Config.h"
#include "Database/PlayerModel.h"
#include "Database/PlayerResult.h"
#include "VTRecorder/Station.h"

namespace vantor {

/// One contestant's state in a race. Laps are numbered from 1, ranks from 0, and times are counted in ticks.
class PlayerTimer : public RefCounted {
public:
    /// In place of a time, a rank or a lap number: there is none yet.
    static constexpr int kNone = -1;
    /// The longest that a lap may take, and that a drone may take to start: six minutes.
    static constexpr int kTimeLimit = 360 * Config::kTicksPerSecond;

    struct Lap {
        int ticks = kNone;
        bool finished = false;
        int rank = kNone;  ///< in the ranking up to this lap

        bool hasStarted() const { return ticks != kNone; }
        bool isRunning() const { return hasStarted() && !finished; }
        /// A lap that has passed the limit is never finished.
        bool isOverLimit() const { return ticks > kTimeLimit; }
        /// In seconds; `kNone` before the start.
        float time() const { return hasStarted() ? Config::toSeconds(ticks) : kNone; }
    };

    PlayerTimer(Ref<PlayerModel> player, int rank) : player(std::move(player)), rank(rank) {}

    /// Forgets all but the player and the rank.
    void initVariable();
    /// Keeps the times as they stand, and lets no lap run any more.
    void stopTiming();
    void startLap(int number);
    /// Lets the running lap grow by one tick. The tick after it has passed the limit disqualifies.
    void update();
    /// Takes the station's own times. A drone that it did not time over all the laps, each within the limit, is
    /// disqualified.
    void applyResult(const PlayerResult& result);

    Lap& lap(int number) { return laps[number - 1]; }
    const Lap& lap(int number) const { return laps[number - 1]; }
    bool hasStarted() const { return lap(1).hasStarted(); }
    /// Whether this lap is the one being timed now.
    bool isFlying(int number) const { return currentLap == number && lap(number).isRunning(); }
    bool hasFinishedAllLaps() const;

    /// The ticks of the laps up to and including this one; 0 when there are none.
    int getTotalTicksLap(int number) const;
    /// In seconds, `kNone` when no lap has a time.
    float getTotalTime() const;
    /// In whole seconds, over `lapCount`; `kNone` when there is nothing to divide, or nothing to divide by.
    float getAverageTime() const;

    const Ref<PlayerModel> player;
    int rank;                  ///< the race position, and the row on the boards
    int previousRank = kNone;  ///< before the last change that a ranking made
    bool disqualified = false;
    int lapCount = 0;        ///< the laps started, or those that the station announced
    int currentLap = kNone;  ///< stays at the last lap after the finish; none after a read-back
    std::array<Lap, Station::kLaps> laps;
};

/// The contestants of a race, in check-in order.
using PlayerTimers = std::vector<Ref<PlayerTimer>>;

}  // namespace vantor
