/*
 * Shows one texture as a button and passes press events to a single call-back. The picture decides
 * the content size, and without a texture the button has zero size, no appearance and nothing to
 * draw.
 */
#include "Widgets/Button.h"

#include "Render/Renderer.h"
#include "Render/TextureCache.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.08f;

}  // namespace

Button::Button(const std::string& picture) {
    setPicture(picture);
}

void Button::setPicture(const std::string& picture) {
    texture_ = TextureCache::instance().get(picture);
    Node::setContentSize(texture_ ? texture_->size().asPoints() : Size{});
}

void Button::onClick(std::function<void()> callback) {
    setTouchCallback([callback = std::move(callback)](TouchEvent event) {
        // The wrapper is installed even around an empty function, hence the second test.
        if (event == TouchEvent::Ended && callback) callback();
    });
}

std::optional<Appearance> Button::appearance() const {
    if (!texture_) return std::nullopt;
    return Appearance{Appearance::Kind::Picture, texture_->name()};
}

void Button::onPress(TouchEvent event, const Touch& /*touch*/) {
    // A copy, because the call-back may replace itself.
    if (const auto callback = callback_) callback(event);
}

void Button::draw(Renderer& renderer, const Transform& transform, Color tint) {
    if (!texture_) return;
    const Vec2 center = contentBox().center();
    // Read from right to left: the center goes to the origin, is scaled there and goes back. A
    // corner 50 points from the center lands 54 away, while the content box stays as it was.
    const Transform growth =
        Transform::translation(center) * Transform::scaling(kPressedScale) * Transform::translation(-center);
    renderer.drawPicture(isPressed() ? transform * growth : transform, contentBox(), *texture_, kWholeTexture, tint);
}

}  // namespace engine
