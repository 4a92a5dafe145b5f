/*
 * Builds the pictures and labels of the battle and plays its opening. Nearly everything is created
 * at the start and waits transparent, hidden or out of place, so that the later effects only have
 * to fade, blink or move it. The explosion's pictures are loaded here too but join the screen only
 * when it plays. In the opening the ready texts slide in from both sides, while the ring drops
 * from above and the clock fades in.
 */
#include <fmt/core.h>

#include "Battle/Battle.h"

namespace vantor {
namespace {

constexpr int kBoomFrames = 35;

/// A ready text bursts as it goes.
ActionPtr burst(float scale) {
    // Both take 0.2 seconds, so the text is gone just as it reaches its full size.
    return together(scaleTo(0.2, scale), fadeOut(0.2));
}

}  // namespace

void Battle::initUI() {
    const auto addFadedOut = [this](std::string_view picture, Vec2 position, int zOrder = 0) {
        auto sprite = addChildAt(makeSprite(picture), position, zOrder);
        sprite->setOpacity(kTransparent);
        return sprite;
    };
    const Vec2 center = screenCenter();

    background = addCentered(*this, "battle/battle_bg_normal.png");
    // These take turns in the one background sprite during the battle, so they are loaded ahead.
    keepReady(*this, {kFinalHitBackground, kHurryUpBackground, kGameOverBackground});
    attackBackground = addFadedOut("battle/attack-bg.jpg", center);
    addChildAt(makeSprite("battle/battle_pattren_l.png"), {screenLeft(), screenTop()}, Anchor::kTopLeft);
    addChildAt(makeSprite("battle/battle_pattren_r.png"), {screenRight(), screenTop()}, Anchor::kTopRight);
    attackGlow = addFadedOut("battle/attack-glow.png", center);
    attackMessage = addFadedOut("battle/attack-msg.png", center, kFront);

    for (int index = 0; index < kLevels; ++index) {
        // All bases stand in the same place, and index 0 is level 1. Only the opacity tells which
        // one is on show.
        bases[index] = addFadedOut(fmt::format("battle/battle_base_lv{}.png", index + 1), onCenterLine(589));
    }
    currentBase().setOpacity(kOpaque);
    missionClearBackground = addFadedOut("battle/battle_bg_mission_clear.png", center);
    gameOverText = addFadedOut("battle/battle_text_gameover.png", onCenterLine(1669));
    // The ring waits far above its place until runCircularAndTimerAnimation lowers it to {0, 0}.
    ring = addChildAt(Circular::create(), S({0, 2752}));

    hitMask = addCentered(*this, "battle/battle_mask_hit_v02.png");
    // Hidden by visibility, not by opacity: a blink ends as it began, so the mask is hidden again
    // after a hit.
    hitMask->setVisible(false);
    hurryMask = addCentered(*this, "battle/battle_mask_hit.png");
    hurryMask->setVisible(false);

    gameEndText = addFadedOut("battle/battle_text_gameend.png", center);
    addTimeLabels();
    missionClearText = addFadedOut("battle/battle_text_missionclear.png", center, kFront);
    hurryUpText = addFadedOut("battle/battle_hurry_up.png", onCenterLine(344), kFront);
    readyText1 = addChildAt(makeSprite("battle/battle_text_readyfight_1.png"), S({-624, 1054}));
    readyText2 =
        addChildAt(makeSprite("battle/battle_text_readyfight_2.png"), {S(3624) + 2 * Config::leftRightMargin, S(984)});
}

void Battle::addTimeLabels() {
    timeLabel = Label::createWithTTF(Config::formatTimeWithDim(Config::toSeconds(kTimeLimit)), Config::font3, S(250));
    timeLabel->setOpacity(kTransparent);
    // Measured only once the label has its place and anchor, because the caption beside it is
    // placed from this box.
    const Rect digits = addChildAt(timeLabel, {Config::centerX, screenTop()}, Anchor::kTop)->boundingBox();

    timeLeftLabel = Label::createWithTTF("TIME\nLEFT", Config::font3, S(50));
    timeLeftLabel->setLineSpacing(S(-20));
    timeLeftLabel->setOpacity(kTransparent);
    addChildAt(timeLeftLabel, digits.origin + S({-30, 280}), Anchor::kTopRight);
}

void Battle::initBoomAnimationVector() {
    for (int index = 0; index < kBoomFrames; ++index) {
        // The number is padded to five digits: index 7 gives boom_00007.png. The reference holds
        // only until the next emplace_back, which may move the elements.
        const auto& frame = boomFrames.emplace_back(makeSprite(fmt::format("boom/boom_{:05}.png", index)));
        frame->setPosition(screenCenter());
        frame->setScale(8);
    }
}

void Battle::runReadyAnimation() {
    const auto at = [](float x, float y) { return Vec2{screenLeft() + Config::leftRightMargin + S(x), S(y)}; };
    // The text shoots past its place, to 1430, and settles back at 1366. Later it moves up and
    // waits there for its burst.
    readyText1->run(sequence(moveTo(frames(14), at(1430, 1054)), delay(frames(1)), moveTo(0.1, at(1366, 1054)),
                             delay(frames(17)), moveTo(0.2, at(1366, 1253)), delay(frames(31)), burst(1.62f)));
    // Comes from the right 0.9 seconds later, so it overshoots the other way, to 1317, before it
    // settles at 1366.
    readyText2->run(sequence(delay(0.9), moveTo(frames(14), at(1317, 984)), delay(frames(1)),
                             moveTo(0.1, at(1366, 984)), delay(0.9), burst(1.86f)));
}

void Battle::runCircularAndTimerAnimation() {
    // Falls 22 units too far and springs back. Only then does the ring count as landed.
    ring->run(sequence(delay(1.2), moveTo(0.3, S({0, -22})), delay(frames(1)), moveTo(frames(2), {0, 0}),
                       call([this] { hasRingLanded = true; })));
    runOnTimeLabels([] { return sequence(delay(frames(40)), fadeIn(frames(4))); });
    after(frames(53), [this] { ring->runCursorAnimation(); });
}

}  // namespace vantor
