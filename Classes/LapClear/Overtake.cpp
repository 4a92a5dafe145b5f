/*
 * Adds both cards' moves and the big shake to the shared timeline.
 */
#include "LapClear/Overtake.h"

namespace vantor {

void Overtake::startAnimation() {
    LapClear::startAnimation();
    updateFramePos();
    after(frames(32), [this] { firstFrame->frameFromRightMoveToCenterAnimation(); });
    after(frames(40), [this] { secondFrame->frameMoveToCenterAnimation(); });
    after(frames(45), [this] { shapeAnimation2(); });
    // Frame 49 is also when the second card starts its last drive: 40 + 5 + 4.
    after(frames(49), [this] { firstFrame->spreadAnimation(); });
    after(frames(92), [this] { secondFrame->frameOutAnimation(); });
}

void Overtake::updateFramePos() {
    firstFrame->resetPosToRight();
    secondFrame->resetPosToLeft();
}

}  // namespace vantor
