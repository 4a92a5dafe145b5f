/*
 * Moves an inner node up and down inside the view as the scroll offset changes.
 */
#include "Widgets/ScrollView.h"

namespace engine {
namespace {

constexpr float kPointsPerNotch = 120;
constexpr double kWheelSeconds = 0.25;

}  // namespace

ScrollView::ScrollView(Size size, Size innerSize)
    : Scroller(size, {0, 1}), inner_(addChildAt(make<Node>(), {0, size.height - innerSize.height})) {
    inner_->setContentSize(innerSize);
}

void ScrollView::onScrolled() {
    // With a view 300 high and content of 1000, the range is 700: offset 0 gives y = -700, and
    // offset 700 gives 0.
    inner_->setPosition({0, offset() - range()});
    if (callback_) callback_();
}

bool ScrollView::onWheel(Vec2 location, float notches) {
    if (!isHit(location)) return false;
    // Counted from the destination, so that quick notches add up.
    glideTo(destination() - notches * kPointsPerNotch, kWheelSeconds);
    return true;
}

}  // namespace engine
