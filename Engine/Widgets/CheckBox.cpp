/*
 * Stacks a tick on a background and keeps the selected state solely in the tick's visibility.
 */
#include "Widgets/CheckBox.h"

namespace engine {

CheckBox::CheckBox(const std::string& background, const std::string& tick) {
    // The size must be set first, for contentBox() to give the tick its center.
    Node::setContentSize(addChildAt(Sprite::create(background), {}, Anchor::kBottomLeft)->contentSize());
    tick_ = addChildAt(Sprite::create(tick), contentBox().center());
    tick_->setVisible(false);
}

void CheckBox::onPress(TouchEvent event, const Touch& /*touch*/) {
    if (event != TouchEvent::Ended) return;
    tick_->setVisible(!isSelected());
    if (callback_) callback_(isSelected());
}

}  // namespace engine
