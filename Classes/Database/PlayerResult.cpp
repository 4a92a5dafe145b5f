/*
 * Builds one drone's result, turning the station's tenths of a second into seconds.
 */
#include "Database/PlayerResult.h"

namespace vantor {

Ref<PlayerResult> PlayerResult::create(int droneId, int lapCount, int lap1Tenths, int lap2Tenths, int lap3Tenths) {
    // Dividing by 10.0 keeps the fraction: 123 becomes 12.3, and the -1 of a missing lap becomes
    // -0.1.
    const auto inSeconds = [](int tenths) { return static_cast<float>(tenths / 10.0); };
    auto result = make<PlayerResult>();
    result->droneId = droneId;
    result->lapCount = lapCount;
    result->lap1Time = inSeconds(lap1Tenths);
    result->lap2Time = inSeconds(lap2Tenths);
    result->lap3Time = inSeconds(lap3Tenths);
    return result;
}

}  // namespace vantor
