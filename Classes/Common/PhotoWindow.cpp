/*
 * Cuts a photo to a mask's shape: one sprite of the mask is the stencil, a second is the
 * replaceable photo.
 */
#include "Common/PhotoWindow.h"

namespace vantor {

PhotoWindow::PhotoWindow(std::string_view mask, Vec2 center) {
    constexpr float kMaskThreshold = 0.05f;
    const auto stencil = makeSprite(mask);
    stencil->setPosition(center);
    clip = ClippingNode::create(stencil, kMaskThreshold);
    clip->setContentSize(stencil->contentSize());
    photo = clip->addChildAt(makeSprite(mask), center);
}

}  // namespace vantor
