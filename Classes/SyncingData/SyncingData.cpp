/*
 * Shows a veil with a signal and a moving bar while bytes are passed to the decoder.
 * `startSyncing` and `endSyncing` are a pair: what the first sets going, the second stops, while
 * the decoder keeps its results for reading afterwards.
 */
#include "SyncingData/SyncingData.h"

#include "Common/Scenery.h"

namespace vantor {
namespace {

constexpr auto kBackground = "common/refresh_record.png";
constexpr auto kEmptyBar = "common/refresh_record_bar_null.png";
constexpr auto kFullBar = "common/refresh_record_bar_full.png";

}  // namespace

SyncingData::SyncingData() {
    initUI();
}

void SyncingData::initUI() {
    addVeil(*this, kBlack.faded(127));
    addCentered(*this, kBackground);
    signal = addStationSignal(*this, screenCenter() + S({0, 50}));

    const Vec2 bar = screenCenter() - S({0, 322});
    addChildAt(makeSprite(kEmptyBar), bar);
    progressBar = ProgressTimer::create(makeSprite(kFullBar), ProgressTimer::Type::Bar);
    addChildAt(progressBar, bar);
}

void SyncingData::keepPicturesReady(Node& page) {
    keepReady(page, {kBackground, kEmptyBar, kFullBar});
}

void SyncingData::startSyncing() {
    // Readies the decoder for a new record and marks where this read-back's results begin.
    decoder.restart();
    setTouchEnabled(true);
    runSingalAnimation(*signal);
    percent = 0;
    schedule<&SyncingData::tick>(0.001);
    setVisible(true);
}

void SyncingData::endSyncing() {
    signal->stopAllActions();
    setTouchEnabled(false);
    unschedule<&SyncingData::tick>();
    setVisible(false);
}

// The station does not say how much is to come, so the bar only shows that the wait goes on.
void SyncingData::tick() {
    if (percent >= 100) percent = 0;
    // About a thousand ticks fill the bar, and then it starts again from empty.
    percent = static_cast<float>(percent + 0.1);
    progressBar->setPercentage(percent);
}

}  // namespace vantor
