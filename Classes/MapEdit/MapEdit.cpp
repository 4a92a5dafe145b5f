#include "MapEdit/MapEdit.h"

#include <algorithm>

#include "Core/Log.h"

namespace vantor {
namespace {

constexpr double kTolerance = 1e-5;

bool isBetween(float value, float one, float other) {
    return std::min(one, other) <= value && value <= std::max(one, other);
}

/// Whether a ray from the point to the right crosses the edge.
bool crosses(Vec2 point, Vec2 from, Vec2 to) {
    // An edge owns its upper end but not its lower one, so a corner where the outline passes on counts once.
    if (point.y <= std::min(from.y, to.y) || point.y > std::max(from.y, to.y)) return false;
    if (point.x > std::max(from.x, to.x)) return false;
    return point.x <= (point.y - from.y) * (to.x - from.x) / (to.y - from.y) + from.x;
}

bool encloses(std::span<const Vec2> corners, Vec2 point) {
    bool isInside = false;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 from = corners[index];
        const Vec2 to = corners[(index + 1) % corners.size()];
        if (MapEdit::onLine(from, point, to)) return true;
        if (crosses(point, from, to)) isInside = !isInside;
    }
    return isInside;
}

}  // namespace

bool MapEdit::onLine(Vec2 from, Vec2 point, Vec2 to) {
    if (!isBetween(point.x, from.x, to.x) || !isBetween(point.y, from.y, to.y)) return false;
    const float cross = (point.x - from.x) * (to.y - from.y) - (to.x - from.x) * (point.y - from.y);
    return static_cast<double>(std::abs(cross)) <= kTolerance;
}

bool MapEdit::pointInPolygon(std::span<const Vec2> corners, Vec2 point) {
    const bool isInside = encloses(corners, point);
    if (isInside) logLine("----touch in polygon");
    return isInside;
}

}  // namespace vantor
