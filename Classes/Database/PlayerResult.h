#pragma once

#include "Common/Prelude.h"

namespace vantor {

/// One drone's result as the station reads it back. It is never stored.
struct PlayerResult : RefCounted {
    /// The times are in tenths of a second, -1 for a lap that was not received.
    static Ref<PlayerResult> create(int droneId, int lapCount, int lap1Tenths, int lap2Tenths, int lap3Tenths);

    int droneId = 0;
    int lapCount = 0;  ///< the laps that the station announced
    float lap1Time = 0;
    float lap2Time = 0;
    float lap3Time = 0;
};

}  // namespace vantor
