#include "LapClear/FallBehind.h"

namespace vantor {

void FallBehind::startAnimation() {
    LapClear::startAnimation();
    firstFrame->resetPosToCenterAndHidden();
    secondFrame->resetPosToRight();

    after(frames(32), [this] { firstFrame->combineFrameAnimation(); });
    after(frames(92), [this] { firstFrame->frameOutAnimation(); });
}

}  // namespace vantor
