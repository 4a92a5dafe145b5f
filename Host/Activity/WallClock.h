#pragma once

#include <chrono>

#include "Core/Time.h"

namespace host {

/// Real time since it was started, which a windowed run's timeline follows. Any thread may read it.
class WallClock {
public:
    void restart() { start_ = Clock::now(); }
    engine::Duration now() const { return std::chrono::duration_cast<engine::Duration>(Clock::now() - start_); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

}  // namespace host
