/*
 * Turns a list of hit times into a chart. Transparent dots are placed first, the path is laid
 * through them, and two timers then fade in the dots and after them the path. The path has to be
 * laid while the dots rest at their final places, because the dot animation moves them.
 */
#include "BattleRecord/BattleDetail.h"

#include <algorithm>

#include "Render/DrawNode.h"

namespace vantor {
namespace {

// In design units, from the background's bottom-left corner.
constexpr float kAxisStart = 295;
constexpr float kMinuteWidth = 383;

constexpr float rowOf(std::size_t hit) {
    return hit < 3 ? 565 : hit < 6 ? 885 : 1215;
}

/// After the first dot, the path turns at these: where a row ends and where the next begins.
constexpr std::array<std::size_t, 4> kCorners{2, 3, 5, 6};
constexpr Color kPathColor{255, 0, 0, 128};

constexpr double kFirstDotDelay = 0.6;
constexpr double kDotSeconds = 0.1;

}  // namespace

BattleDetail::BattleDetail() {
    initUI();
}

void BattleDetail::initUI() {
    background =
        addChildAt(makeSprite("battle_detail/battle_detail_table_bg.png"), {Config::centerX, S(117)}, Anchor::kBottom);
    usedTimeLabel =
        addChildAt(Label::createWithTTF("", Config::font4, S(150)), onChart({2414, 1430}), Anchor::kBottomLeft);
}

void BattleDetail::setHitTimes(const std::vector<int>& hitSeconds) {
    createDot(hitSeconds);
    createLine();
    after(kFirstDotDelay, [this] { runDotAnimation(); });
    // Nine dots have all landed at 0.6 + 9 * 0.1 = 1.5 seconds, and the path follows at 1.6.
    after(kFirstDotDelay + kDotSeconds * static_cast<double>(dots.size() + 1), [this] { runLineAnimation(); });
}

void BattleDetail::createDot(const std::vector<int>& hitSeconds) {
    for (const int second : hitSeconds) {
        // Before the push, the number of dots is the index of this hit. A fourth hit at 30 seconds
        // lands at 295 + 30 * 383 / 60 = 486.5 across and 885 up.
        const Vec2 place = onChart({kAxisStart + static_cast<float>(second) * kMinuteWidth / 60, rowOf(dots.size())});
        dots.push_back(addChildAt(makeSprite("battle_detail/battle_detail_dot.png"), place, 1));
        dots.back()->setOpacity(kTransparent);
    }
}

void BattleDetail::createLine() {
    std::size_t from = 0;
    for (std::size_t to = 1; to < dots.size(); ++to) {
        // The last dot ends the path even when it is no corner: five dots give segments from 0 to
        // 2, 2 to 3 and 3 to 4.
        if (to + 1 < dots.size() && std::ranges::count(kCorners, to) == 0) continue;
        createNode(dots[from]->position(), dots[to]->position());
        from = to;
    }
}

void BattleDetail::createNode(Vec2 from, Vec2 to) {
    const auto segment = addChild(DrawNode::create());
    segment->drawSegment(from, to, S(50), kPathColor);
    segment->setOpacity(kTransparent);
    segments.emplace_back(segment);
}

void BattleDetail::runDotAnimation() {
    const Vec2 lift = S({0, 136});
    double wait = 0;
    for (const auto& dot : dots) {
        // Each dot starts above its place and falls back by the same amount, onto the path's end
        // points.
        dot->setPosition(dot->position() + lift);
        dot->run(sequence(delay(wait), together(fadeIn(kDotSeconds), moveBy(kDotSeconds, -lift))));
        wait += kDotSeconds;
    }
}

void BattleDetail::runLineAnimation() {
    for (const auto& segment : segments) segment->run(fadeIn(0.3));
}

void BattleDetail::clearAll() {
    // The loop walks a copy, since each removal changes the list of children.
    for (const auto& child : std::vector(children())) child->removeFromParent();
    dots.clear();
    segments.clear();
}

}  // namespace vantor
