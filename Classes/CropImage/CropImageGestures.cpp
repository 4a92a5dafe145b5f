#include <algorithm>
#include <cmath>

#include "Common/Layout.h"
#include "Core/Log.h"
#include "CropImage/CropImageScene.h"

namespace vantor {
namespace {

constexpr double kSnapSeconds = 0.2;

/// By how much two fingers have spread. On one point they have no distance to compare.
float spreadOf(const Touch& first, const Touch& second) {
    const float before = (first.previousLocation - second.previousLocation).length();
    const float now = (first.location - second.location).length();
    return before > 0 && now > 0 ? now / before : 1;
}

}  // namespace

void CropImage::onTouchesBegan(std::span<const Touch> touches) {
    // A snap that is still under way would add to what the fingers do.
    image->stopAllActions();
    for (const Touch& touch : touches) {
        if (heldTouches.size() < 2) heldTouches.push_back(touch);
    }
    if (heldTouches.size() == 1) beginDrag();
}

void CropImage::onTouchesMoved(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        const auto held = std::ranges::find(heldTouches, touch.id, &Touch::id);
        if (held != heldTouches.end()) *held = touch;
    }
    if (heldTouches.size() == 1) drag(heldTouches[0]);
    if (heldTouches.size() == 2) pinch(heldTouches[0], heldTouches[1]);
}

void CropImage::onTouchesEnded(std::span<const Touch> touches) {
    const auto lifted = std::erase_if(
        heldTouches, [&](const Touch& held) { return std::ranges::count(touches, held.id, &Touch::id) > 0; });
    if (lifted == 0) return;

    if (heldTouches.empty()) {
        image->run(moveTo(kSnapSeconds, snapTarget()));
    } else {
        beginDrag();
    }
}

void CropImage::beginDrag() {
    dragStartPosition = image->position();
    dragStartLocation = heldTouches.front().location;
}

void CropImage::drag(const Touch& finger) {
    const Vec2 position = dragStartPosition + (finger.location - dragStartLocation);
    image->setPosition(position);
    logLine("inSpritePoint {:f} {:f}", position.x, position.y);
}

void CropImage::pinch(const Touch& first, const Touch& second) {
    const float spread = spreadOf(first, second);
    const float scale = image->scale() * spread;
    const Size size{image->contentSize().width * scale, image->contentSize().height * scale};
    const bool isTooSmall = size.width < cropSquare.width() || size.height < cropSquare.height();
    if (spread < 1 && isTooSmall) return;

    // The point of the picture that lies between the fingers stays between them.
    const Vec2 middle = (first.location + second.location) / 2;
    const Vec2 previousMiddle = (first.previousLocation + second.previousLocation) / 2;
    const Vec2 drift = (middle - image->position()) * (spread - 1);
    const Vec2 position = image->position() - drift + (middle - previousMiddle);
    // Zooming in has no limit but that of the numbers: beyond it, nothing would bring the picture back.
    if (!std::isfinite(position.length() + size.width + size.height)) return;

    logLine("scale to ratio {:f} width:{:f} height:{:f}", scale, size.width, size.height);
    image->setScale(scale);
    image->setPosition(position);
    logLine("scaled to width:{:f} height:{:f}", size.width, size.height);
}

/// Where the picture must go to leave no gap in the square. One that is too small for that keeps to the left and top.
Vec2 CropImage::snapTarget() const {
    const Rect box = image->boundingBox();
    const float leftGap = box.left() - cropSquare.left();
    const float rightGap = cropSquare.right() - box.right();
    const float topGap = cropSquare.top() - box.top();
    const float bottomGap = box.bottom() - cropSquare.bottom();
    if (std::min({leftGap, rightGap, topGap, bottomGap}) > 0) return screenCenter();

    return image->position() +
           Vec2{leftGap > 0 ? -leftGap : std::max(rightGap, 0.0f), topGap > 0 ? topGap : -std::max(bottomGap, 0.0f)};
}

}  // namespace vantor
