/*
 * Tracks one finger from touch down to release and passes it to onPress as an event. isHit decides
 * whether a touch is accepted and whether its release counts as Ended or Cancelled.
 */
#include "Widgets/Widget.h"

namespace engine {

Widget::Widget() {
    setAnchor(Anchor::kCenter);
    Node::setTouchEnabled(true);
}

bool Widget::isHit(Vec2 location) const {
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return false;
        // A clipping ancestor hides what lies outside its box, so a touch there must not reach the
        // widget.
        if (node->clipsChildren() && !node->contentBox().contains(node->fromScene(location))) return false;
    }
    return isEnabled_ && !touchBox().isEmpty() && touchBox().contains(fromScene(location));
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (finger_ || !isHit(touch.location)) return false;
    finger_ = touch.id;
    isFingerInside_ = true;
    onPress(TouchEvent::Began, touch);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    isFingerInside_ = isHit(touch.location);
    onPress(TouchEvent::Moved, touch);
}

void Widget::onTouchEnded(const Touch& touch) {
    // Cleared before onPress, so isPressed is already false in the handler.
    finger_.reset();
    onPress(isHit(touch.location) ? TouchEvent::Ended : TouchEvent::Cancelled, touch);
}

void Widget::onTouchCancelled(const Touch& touch) {
    finger_.reset();
    onPress(TouchEvent::Cancelled, touch);
}

}  // namespace engine
