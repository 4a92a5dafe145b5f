/*
 * Draws a share of a sprite's picture, as a clockwise sector or a bar growing from the left, or
 * mirrored. The sprite is a hidden child that lends its texture, opacity and appearance, while the
 * timer draws the outline itself as a fan.
 */
#include "Render/ProgressTimer.h"

#include <algorithm>
#include <numbers>

#include "Render/Renderer.h"

namespace engine {
namespace {

// The outlines lie in the unit square, y upwards.

/// Where the ray from the centre leaves the square, this share of a full turn after twelve o'clock.
Vec2 onEdge(float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    // Scales the longer coordinate to one half: an eighth of a turn gives a ray of (0.71, 0.71),
    // and so the corner (1, 1).
    return Anchor::kCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

std::vector<Vec2> sector(float share) {
    std::vector<Vec2> outline{Anchor::kCenter, Anchor::kTop};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < share) outline.push_back(onEdge(corner));
    }
    // A full turn ends exactly at the top, free of the rounding in sine and cosine.
    outline.push_back(share < 1 ? onEdge(share) : Anchor::kTop);
    return outline;
}

std::vector<Vec2> bar(float share) {
    return {{0, 0}, {share, 0}, {share, 1}, {0, 1}};
}

}  // namespace

ProgressTimer::ProgressTimer(Ref<Sprite> sprite, Type type) : sprite_(std::move(sprite)), type_(type) {
    setAnchor(Anchor::kCenter);
    addChild(sprite_)->setVisible(false);
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that NaN becomes 0 as well.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

std::optional<Appearance> ProgressTimer::appearance() const {
    return percentage_ > 0 && sprite_->opacity() != kTransparent ? sprite_->appearance() : std::nullopt;
}

void ProgressTimer::draw(Renderer& renderer, const Transform& transform, Color tint) {
    if (!sprite_->texture() || percentage_ == 0) return;

    const Size size = contentSize();
    std::vector<TexturedPoint> corners;
    for (Vec2 corner : (type_ == Type::Radial ? sector : bar)(percentage_ / 100)) {
        // Mirrored before both uses, so the filling turns round but the picture does not.
        if (isReversed_) corner.x = 1 - corner.x;
        corners.push_back({{corner.x * size.width, corner.y * size.height}, {corner.x, 1 - corner.y}});
    }
    renderer.drawPictureFan(transform, corners, *sprite_->texture(), tint.faded(sprite_->opacity()));
}

}  // namespace engine
