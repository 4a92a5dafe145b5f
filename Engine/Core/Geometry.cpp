/*
 * Intersects two rectangles by their edges.
 */
#include "Core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Rects that lie apart would give a negative extent; clamped to 0, it makes the result empty.
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

}  // namespace engine
