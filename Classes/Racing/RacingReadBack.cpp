#include <algorithm>

#include "Media/Audio.h"
#include "Racing/Racing.h"
#include "Racing/Ranking.h"

namespace vantor {
namespace {

constexpr auto kTune = "HEROIC ADVENTURE - LOOP AALIBRARY_16bit 44hz MONO.mp3";
constexpr double kTuneSeconds = 6.08;

}  // namespace

void Racing::beginReadBack() {
    if (std::exchange(syncing, true)) return;
    if (!syncingData) syncingData = addChild(SyncingData::create());
    syncingData->startSyncing();
    playSyncingData();
    schedule<&Racing::playSyncingData>(kTuneSeconds);
}

void Racing::endReadBack() {
    if (!std::exchange(syncing, false)) return;
    syncingData->endSyncing();
    stopSoundSyncingData();

    // A read-back that was not heard must not wipe out the times that the race has.
    const ResultDecoder& results = syncingData->results();
    const auto wasHeard = [&](const auto& timer) { return results.hasFreshResultOf(timer->player->droneId); };
    if (std::ranges::none_of(timers, wasHeard)) return;

    updateUIBySyncingData(results);
    // A read-back that leaves no drone in the race ends it now, as the last crossing would; the end stores it.
    if (running && isAllPLayerFinishGame()) {
        gameEnd();
    } else {
        saveRecord();
    }
    championAnnounced = false;
    // As in the race, the card is for a drone that has flown every lap; the leader has, if any drone has.
    const PlayerTimer& leader = **std::ranges::min_element(timers, {}, &PlayerTimer::rank);
    if (leader.hasFinishedAllLaps()) finishGameOfPlayerAnimation(leader);
}

void Racing::updateUIBySyncingData(const ResultDecoder& results) {
    // The station has the last word on the drones that it has timed. One whose record was lost on the way keeps the
    // race's own times. Either way, no lap is timed any more.
    for (const auto& timer : timers) {
        if (const PlayerResult* result = results.latestResultOf(timer->player->droneId)) {
            timer->initVariable();
            timer->applyResult(*result);
        } else {
            timer->stopTiming();
        }
    }
    for (int lap = 1; lap < Station::kLaps; ++lap) Ranking::reArrangeLapPosOfPlayer(timers, lap);
    Ranking::reArrangeLap3PosOfPlayer(timers);
    updateAllUI();
}

void Racing::playSyncingData() {
    Config::changeBackgroundSoundSmall();
    syncSoundId = Config::playShortEffect(kTune);
}

void Racing::stopSoundSyncingData() {
    unschedule<&Racing::playSyncingData>();
    Config::recoverBackgroundSound();
    Audio::instance().stopEffect(syncSoundId);
}

}  // namespace vantor
