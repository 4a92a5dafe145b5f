#pragma once

#include "Common/Layout.h"
#include "Render/ProgressTimer.h"
#include "SyncingData/ResultDecoder.h"

namespace vantor {

/// The modal overlay that shows while the station reads back its lap times, and that collects them.
class SyncingData : public Layer {
public:
    SyncingData();
    static Ref<SyncingData> create() { return make<SyncingData>(); }
    static void keepPicturesReady(Node& page);

    void startSyncing();
    void listenResult(int byte) { decoder.listenResult(byte); }
    void endSyncing();

    /// Of this read-back and of all before it.
    const ResultDecoder& results() const { return decoder; }

private:
    void initUI();
    void tick();

    ResultDecoder decoder;
    float percent = 0;
    Ref<ProgressTimer> progressBar;
    Ref<Sprite> signal;
};

}  // namespace vantor
