/*
 * Plain value types for two-dimensional layout, nearly all of it usable in constant expressions. A
 * rect stores its bottom-left corner and size; the other edges, the center and the tests are
 * derived from those two, so they cannot fall out of step.
 */
#pragma once

#include <cmath>

namespace engine {

/// A place or an offset in points, y upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    // Compares exactly, without tolerance: results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    // `std::hypot` keeps the squares of large components from overflowing on the way.
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
    // One pixel becomes one point, with no scale applied. A float holds whole numbers exactly up
    // to 16777216.
    constexpr Size asPoints() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

struct Rect {
    Vec2 origin;  ///< the bottom-left corner
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr float width() const { return size.width; }
    constexpr float height() const { return size.height; }
    constexpr Vec2 center() const { return {left() + width() / 2, bottom() + height() / 2}; }
    // Negated, so that a NaN extent counts as empty too, as do zero and negative ones.
    constexpr bool isEmpty() const { return !(width() > 0 && height() > 0); }
    constexpr bool operator==(const Rect&) const = default;

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        // A rect of zero size still contains its own origin, although it is empty.
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    // Rects that only touch give an empty result, though `contains` accepts the shared edge in
    // both.
    Rect intersection(const Rect& other) const;
};

/// The point of a node that its position refers to, as a share of its size.
namespace Anchor {
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
// In a node 200 wide and 100 high, this is the point 100 across and 100 up.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopRight{1, 1};
}  // namespace Anchor

}  // namespace engine
