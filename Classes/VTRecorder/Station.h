#pragma once

/// The race station's commands. Each event is one small integer.
namespace vantor::Station {

/// A drone reports in with its own number.
constexpr int kFirstDrone = 1;
constexpr int kLastDrone = 8;
constexpr int kLaps = 3;

constexpr int kForcedEnd = 81;
constexpr int kEnd = 82;
constexpr int kSyncBegin = 83;
constexpr int kRaceMode = 84;
constexpr int kBattleMode = 85;
constexpr int kBackToCheckIn = 86;
constexpr int kDestroyed = 88;
constexpr int kTimeOut = 89;
constexpr int kSyncEnd = 91;
constexpr int kAttackOn = 112;
constexpr int kAttackOff = 113;
constexpr int kStartIn3 = 114;
constexpr int kStartIn2 = 115;
constexpr int kStartIn1 = 116;

constexpr bool isDrone(int code) {
    return code >= kFirstDrone && code <= kLastDrone;
}

constexpr bool isStart(int code) {
    return code >= kStartIn3 && code <= kStartIn1;
}

/// The number that a start command counts down from.
constexpr int countdownOf(int start) {
    return kStartIn1 + 1 - start;
}

/// A drone crosses the station, having flown this many laps: 0 as it starts.
constexpr int crossing(int drone, int lapsFlown) {
    return (lapsFlown + 1) << 4 | drone;
}

constexpr int droneOf(int crossing) {
    return crossing & 0x0F;
}

constexpr int lapsFlownOf(int crossing) {
    return (crossing >> 4) - 1;
}

constexpr bool isCrossing(int code) {
    return isDrone(droneOf(code)) && lapsFlownOf(code) >= 0 && lapsFlownOf(code) <= kLaps;
}

constexpr int kLifePoints = 12;

/// The station was hit, and has 1 to 11 life points left.
constexpr int hit(int lifePointsLeft) {
    return 96 + lifePointsLeft;
}

constexpr int lifePointsOf(int code) {
    return code - hit(0);
}

constexpr bool isHit(int code) {
    return code >= hit(1) && code < hit(kLifePoints);
}

}  // namespace vantor::Station
