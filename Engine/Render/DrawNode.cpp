/*
 * Keeps each shape as strips of coloured points, built once when the shape is added and handed to
 * the renderer at every draw. Shapes are painted in the order they were added.
 */
#include "Render/DrawNode.h"

#include <numbers>

namespace engine {
namespace {

constexpr int kStepsPerEnd = 16;
/// Half the width of the band in which a segment's edge fades away.
constexpr float kFeather = 0.5f;

}  // namespace

// The corners zigzag from bottom to top, so that the strip's two triangles cover the whole
// rectangle.
void DrawNode::drawSolidRect(const Rect& rect, Color color) {
    strips_.push_back({{rect.origin, color},
                       {{rect.right(), rect.bottom()}, color},
                       {{rect.left(), rect.top()}, color},
                       {{rect.right(), rect.top()}, color}});
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    constexpr float kHalfTurn = std::numbers::pi_v<float>;
    const ColoredPoint middle{(from + to) / 2, color};
    std::vector<ColoredPoint> body;
    std::vector<ColoredPoint> edge;
    const auto addOutlinePoint = [&](Vec2 center, float angle) {
        const Vec2 outwards{std::cos(angle), std::sin(angle)};
        const ColoredPoint inner{center + outwards * (radius - kFeather), color};
        body.insert(body.end(), {inner, middle});
        edge.insert(edge.end(), {inner, {center + outwards * (radius + kFeather), color.faded(kTransparent)}});
    };

    // The outline starts a quarter turn clockwise of the segment's direction. For a segment
    // pointing right that is -90°: the end at `to` sweeps to 90°, and the one at `from` goes on to
    // 270°.
    const float start = std::atan2(to.y - from.y, to.x - from.x) - kHalfTurn / 2;
    for (const auto& [center, firstAngle] : {std::pair(to, start), std::pair(from, start + kHalfTurn)}) {
        for (int step = 0; step <= kStepsPerEnd; ++step) {
            addOutlinePoint(center, firstAngle + kHalfTurn * static_cast<float>(step) / kStepsPerEnd);
        }
    }
    // Repeats the first outline point, without which both strips would lack the side that leads
    // back to the start.
    addOutlinePoint(to, start);

    strips_.push_back(std::move(body));
    strips_.push_back(std::move(edge));
}

void DrawNode::draw(Renderer& renderer, const Transform& transform, Color tint) {
    // Copied, so that the fade does not build up in the stored colours from frame to frame. Only
    // the tint's alpha is used.
    for (std::vector<ColoredPoint> strip : strips_) {
        for (ColoredPoint& corner : strip) corner.color = corner.color.faded(tint.alpha);
        renderer.fillStrip(transform, strip);
    }
}

}  // namespace engine
