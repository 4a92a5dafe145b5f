/*
 * Builds the board once, then passes each call on to the slot that its index names. `initUI` adds
 * the slots in order of place, so first place is index 0 and place 4 is index 3. They are drawn
 * into a podium layer and a tile layer under one board layer, so the end show can move everything
 * together yet fade the tiles alone.
 */
#include "RacingOverview/RacingOverview.h"

namespace vantor {
namespace {

constexpr float kGap = 30;
constexpr float kShowDrop = -424;
constexpr double kFadeSeconds = 0.3;

}  // namespace

RacingOverview::RacingOverview() {
    initUI();
}

void RacingOverview::initUI() {
    const Vec2 top{Config::centerX, screenTop() + Config::origin.y - S(126)};
    const Rect first = addSlot(makeLeaderSlot(*podiumLayer, top));
    const Rect second = addSlot(makePodiumSlot(*podiumLayer, {first.left(), first.bottom() - S(kGap)}, "2nd"));
    addSlot(makePodiumSlot(*podiumLayer, {second.right() + S(kGap), second.top()}, "3rd"));

    Vec2 corner{first.left(), second.bottom() - S(kGap)};
    // The tiles form one row: each starts at the right edge of the one before, and only x changes.
    for (int place = 4; place <= Station::kLastDrone; ++place) {
        corner.x = addSlot(makeTileSlot(*tileLayer, corner, place)).right();
    }
    for (const auto& slot : slots) slot->addLabelsAndLights();
}

Rect RacingOverview::addSlot(std::unique_ptr<OverviewSlot> slot) {
    return slots.emplace_back(std::move(slot))->bounds();
}

void RacingOverview::setUI(int slot, const PlayerModel* player) {
    if (hasSlot(slot)) slots[slot]->setUI(player);
}

void RacingOverview::updateTimer(int slot, const PlayerTimer& timer) {
    if (hasSlot(slot)) slots[slot]->updateTimer(timer);
}

void RacingOverview::setFinish(int slot, float totalTime) {
    if (hasSlot(slot)) slots[slot]->setFinish(totalTime);
}

void RacingOverview::setNotFinish(int slot) {
    if (hasSlot(slot)) slots[slot]->setNotFinish();
}

void RacingOverview::runLightAnimation(int slot, bool clockwise) {
    if (hasSlot(slot)) slots[slot]->runLightAnimation(clockwise);
}

void RacingOverview::runFinishGameOfAllPlayerAnimation() {
    boardLayer->run(sequence(moveBy(frames(16), S({0, kShowDrop})), delay(frames(7)), moveBy(frames(16), S({39, 0}))));
    for (const auto& widget : tileLayer->children()) widget->run(fadeOut(kFadeSeconds));
}

void RacingOverview::runMoveOutToRightAnimation() {
    // An absolute move, to the height at which the drop ended, so a dropped board slides out
    // level.
    boardLayer->run(moveTo(frames(22), {Config::visibleSize.width, S(kShowDrop)}));
}

void RacingOverview::showOverview() {
    // Takes back the shifts of the end show.
    boardLayer->setPosition({});
    for (const auto& layer : boardLayer->children()) {
        for (const auto& widget : layer->children()) {
            // Tiles that had faded out and podium widgets still in view thus start alike.
            widget->setOpacity(kTransparent);
            widget->run(fadeIn(kFadeSeconds));
        }
    }
}

}  // namespace vantor
