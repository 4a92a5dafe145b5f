/*
 * Adds the first card's moves to the shared timeline: it assembles from frame 32 and drops out
 * from frame 92.
 */
#include "LapClear/FallBehind.h"

namespace vantor {

void FallBehind::startAnimation() {
    LapClear::startAnimation();
    updateFramePos();
    after(frames(32), [this] { firstFrame->combineFrameAnimation(); });
    after(frames(92), [this] { firstFrame->frameOutAnimation(); });
}

void FallBehind::updateFramePos() {
    firstFrame->resetPosToCenterAndHidden();
    secondFrame->resetPosToRight();
}

}  // namespace vantor
