#pragma once

#include <ostream>

#include "Core/Color.h"
#include "Core/Geometry.h"

/// How values appear in the message of a failed check.
namespace engine {

inline void PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << +color.red << ", " << +color.green << ", " << +color.blue << ", " << +color.alpha << ')';
}

}  // namespace engine
