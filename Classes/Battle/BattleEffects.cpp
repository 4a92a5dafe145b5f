/*
 * Plays what is seen and heard while the battle runs: hits, new levels, the final hit, attack mode
 * and hurry-up. Each effect joins pictures and sound, and several hand the ring its share.
 * isAttacking and isHurrying guard their modes, so that starting or stopping one twice changes
 * nothing. A hit or a new level ends attack mode before it shows anything of its own.
 */
#include "Battle/Battle.h"

namespace vantor {
namespace {

constexpr auto kHitSound = "sound/Station Hit A.mp3";
constexpr auto kArrivalSound = "sound/Station Hit B.mp3";
constexpr auto kAttackSound = "sound/short-soundeffect/PULSATING SPACEFLUTTER_16bit 44hz MONO.mp3";
constexpr auto kAlarmSound = "sound/short-soundeffect/OUTER SPACE ALARM AALIBRARY_16bit 44hz MONO.mp3";

/// With this few life points left, hurry-up leaves the background as it is.
constexpr int kNearlyDestroyed = 3;

}  // namespace

void Battle::hitStation() {
    stopAttackMode();
    Audio::instance().playEffect(kHitSound);
    // A blink ends as it began, so one that began in the middle of another could end with the mask showing.
    hitMask->stopAllActions();
    hitMask->run(blink(2, 4));
}

void Battle::arriveLevel(int newLevel) {
    // A level that is already on show, or a lower one, changes nothing.
    if (newLevel <= level) return;
    stopAttackMode();
    Audio::instance().playEffect(kArrivalSound);
    ring->levelLayout(newLevel);

    // currentBase() goes by level, so the old base has to fade before level changes and the new
    // one after it. From level 1 to 2, bases[0] goes and bases[1] comes.
    currentBase().stopAllActions();
    currentBase().run(fadeOut(frames(4)));
    level = newLevel;
    currentBase().run(fadeIn(frames(4)));
}

void Battle::arriveFinalHit() {
    // From here on, attackMode hides the final hit texts and stopAttackMode brings them back.
    isFinalHit = true;
    Audio::instance().playEffect(kArrivalSound);
    ring->finalhitLayout();
    setPicture(*background, kFinalHitBackground);
}

void Battle::attackMode() {
    if (!isFighting || isAttacking) return;
    isAttacking = true;
    // The id is kept because stopAttackMode needs it to end the loop.
    attackLoop = Audio::instance().playEffect(kAttackSound, /*loop=*/true);
    ring->runAttackModeAnimation();

    background->run(fadeOut(frames(2)));
    attackBackground->run(fadeIn(frames(2)));
    for (const auto& warning : {attackGlow, attackMessage}) {
        warning->run(fadeIn(frames(2)));
        warning->run(repeatForever(blink(2, 5)));
    }
    if (isFinalHit) ring->hideFinalhitLayout();
}

void Battle::stopAttackMode() {
    if (!std::exchange(isAttacking, false)) return;
    Audio::instance().stopEffect(attackLoop);
    ring->stopAttackModeAnimation();

    background->run(fadeIn(frames(2)));
    attackBackground->run(fadeOut(frames(2)));
    for (const auto& warning : {attackGlow, attackMessage}) {
        // The endless blink has to end first, or it would run on beside the fade.
        warning->stopAllActions();
        warning->run(fadeOut(frames(2)));
    }
    if (isFinalHit) ring->finalhitLayout();
}

void Battle::hurryUpIn() {
    if (std::exchange(isHurrying, true)) return;
    // With 4 life points left the picture changes, with 3 it stays.
    if (lifePoints > kNearlyDestroyed) setPicture(*background, kHurryUpBackground);
    hurryMask->setVisible(true);
    hurryMask->run(repeatForever(blink(2, 4)));
    hurryUpText->run(fadeIn(frames(5)));
    alarmLoop = Audio::instance().playEffect(kAlarmSound, /*loop=*/true);
    runOnTimeLabels([] { return fadeOut(0.4); });
}

// Ends the text and the alarm only. The hurry mask blinks on until hideMask.
void Battle::hurryUpOut() {
    if (!std::exchange(isHurrying, false)) return;
    hurryUpText->run(fadeOut(frames(5)));
    Audio::instance().stopEffect(alarmLoop);
}

void Battle::hideMask() {
    for (const auto& mask : {hitMask, hurryMask}) {
        mask->stopAllActions();
        mask->run(fadeOut(frames(5)));
    }
}

void Battle::showTime() {
    showClock();
    runOnTimeLabels([] { return fadeIn(0.4); });
}

// Takes a maker instead of an action, so that each label runs one of its own.
void Battle::runOnTimeLabels(const std::function<ActionPtr()>& makeAction) {
    timeLabel->run(makeAction());
    timeLeftLabel->run(makeAction());
}

}  // namespace vantor
