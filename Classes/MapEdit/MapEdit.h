#pragma once

#include <span>

#include "Common/Prelude.h"
#include "Core/Geometry.h"

namespace vantor {

/// Hit tests for touch areas that are not rectangles.
class MapEdit {
public:
    /// Whether `point` lies on the segment from `from` to `to`.
    static bool onLine(Vec2 from, Vec2 point, Vec2 to);
    /// The corners go in order around the shape. The edges count as inside.
    static bool pointInPolygon(std::span<const Vec2> corners, Vec2 point);
};

}  // namespace vantor
