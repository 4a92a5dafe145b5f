/*
 * Plays the end of the battle, won or lost, as timed actions that run side by side on the base,
 * the ring, the texts and the backgrounds. A win clears away the hurry-up and final hit effects,
 * drops the base under an explosion and then goes on to the mission clear show. A loss is a single
 * show, whose parts keep step through delays counted from the same start.
 */
#include "Battle/Battle.h"

namespace vantor {

void Battle::settleBase() {
    // A base that has only just arrived would otherwise fall unseen.
    currentBase().stopAllActions();
    // A fade that is stopped leaves the opacity wherever it had got to.
    currentBase().setOpacity(kOpaque);
}

void Battle::turnMusicDown() {
    isMusicDown = true;
    Config::changeBackgroundSoundSmall();
}

void Battle::runGameWinAnimation() {
    hideMask();
    hurryUpOut();
    ring->hideFinalhitLayout();

    currentBase().run(
        sequence(delay(frames(4)), together(moveTo(frames(13), onCenterLine(-602)), rotateTo(frames(7), -16))));
    ring->runGameWinAnimation();
    runBoomAnimation();
    // The explosion shows 35 pictures for one frame each, so it is over shortly before this.
    after(frames(37), [this] { runMissionClearAnimation(); });
}

void Battle::runBoomAnimation() {
    Actions boom;
    for (const auto& frame : boomFrames) {
        boom.push_back(sequence(runBoomAnimationAdd(frame), delay(frames(1)), runBoomAnimationRemove(frame)));
    }
    // One sequence for all the pictures, so that each is gone before the next is added.
    run(sequence(std::move(boom)));
}

ActionPtr Battle::runBoomAnimationAdd(const Ref<Sprite>& frame) {
    return call([this, frame] { addChild(frame, kFront); });
}

ActionPtr Battle::runBoomAnimationRemove(const Ref<Sprite>& frame) {
    // Only takes the picture off the screen: boomFrames still holds it.
    return call([frame] { frame->removeFromParent(); });
}

void Battle::runMissionClearAnimation() {
    turnMusicDown();
    Config::playOtherPageBG();
    Config::playShortEffect("VICTORY FANFARE 04 TRUMPET_16bit 44Hz.mp3");

    background->run(fadeOut(frames(5)));
    missionClearBackground->run(fadeIn(frames(5)));
    runOnTimeLabels([] { return fadeOut(frames(5)); });
    ring->runMissionClearAnimation();

    missionClearText->setScale(0.23f);
    missionClearText->run(
        sequence(delay(frames(14)), together(fadeIn(frames(5)), sequence(scaleTo(0.2, 1.07f), scaleTo(0.1, 1)))));
}

void Battle::runGameOverAnimation() {
    Audio::instance().playEffect("sound/short-soundeffect/FAST POWER FAILURE_16bit 44 hz MONO.mp3");
    setPicture(*background, kGameOverBackground);

    currentBase().run(sequence(moveTo(0.1, onCenterLine(665)), moveTo(frames(2), onCenterLine(595)),
                               moveTo(1.1, onCenterLine(-595))));
    ring->runGameOverAnimation();
    gameOverText->run(sequence(
        delay(0.6), together(sequence(fadeIn(frames(8)), call(changeEndGameSound)), moveTo(0.4, onCenterLine(1474)))));

    // Then the stage clears for the last word.
    gameOverText->run(sequence(delay(frames(77)), moveTo(frames(23), onCenterLine(2265))));
    // The labels, the game over text and the ring all start to leave at frame 77. The last word
    // comes at frame 88, while the text and the ring are still moving until frame 100.
    runOnTimeLabels([] { return sequence(delay(frames(77)), fadeOut(0.3)); });
    gameEndText->run(
        sequence(delay(frames(88)), together(fadeIn(0.5), sequence(scaleTo(frames(8), 1.07f), scaleTo(0.1, 1)))));
}

}  // namespace vantor
