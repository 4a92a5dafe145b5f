/*
 * Turns a finger's place along a bar into a whole percentage, and lays out the fill and the thumb
 * to match. Every touch event goes through onPress, which allows for where the thumb was gripped,
 * calls setPercent while the finger is down, and then runs the callback. The percent, the cutout's
 * width and the thumb's position change together in setPercent.
 */
#include "Widgets/Slider.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kFull = 100;
constexpr float kHeldThumbScale = 1.15f;

class Cutout : public Node {
public:
    bool clipsChildren() const override { return true; }
};

}  // namespace

Slider::Slider(const std::string& bar, const std::string& progress, const std::string& thumb) {
    Node::setContentSize(addChildAt(Sprite::create(bar), {}, Anchor::kBottomLeft)->contentSize());
    filled_ = addChild(make<Cutout>());
    // Centred on the whole bar and not on the cutout, so a narrower cutout hides the right part of
    // the sprite without shifting it.
    filled_->addChildAt(Sprite::create(progress), contentBox().center());
    thumb_ = addChild(Sprite::create(thumb));
    setPercent(0);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, kFull);
    const Size bar = contentSize();
    const float reached = bar.width * static_cast<float>(percent_) / kFull;
    filled_->setContentSize({reached, bar.height});
    thumb_->setPosition({reached, bar.height / 2});
}

Rect Slider::touchBox() const {
    // All that the thumb can cover: it is higher than the bar, and overhangs both ends.
    const Size bar = contentSize();
    const Size thumb = thumb_->contentSize();
    const float height = std::max(bar.height, thumb.height);
    return {{-thumb.width / 2, (bar.height - height) / 2}, {bar.width + thumb.width, height}};
}

void Slider::onPress(TouchEvent event, const Touch& touch) {
    const Vec2 finger = fromScene(touch.location);
    // A thumb that is taken hold of off-centre does not jump.
    if (event == TouchEvent::Began)
        grip_ = thumb_->boundingBox().contains(finger) ? finger.x - thumb_->position().x : 0;

    const bool isHeld = event == TouchEvent::Began || event == TouchEvent::Moved;
    thumb_->setScale(isHeld ? kHeldThumbScale : 1);
    // On a bar 200 wide, a thumb at 100 gripped at 90 has a grip of -10, so the value stays at 50.
    // Beyond the ends, setPercent clamps.
    if (isHeld) setPercent(static_cast<int>(std::lround((finger.x - grip_) / contentSize().width * kFull)));
    if (callback_) callback_();
}

}  // namespace engine
