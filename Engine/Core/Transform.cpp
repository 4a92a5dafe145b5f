/*
 * Builds mappings as 3 by 3 matrices, kept as nine floats column by column, and applies them to
 * points and rectangles. Numbers 6 and 7 hold the offset, 2 and 5 the perspective. Matrix work
 * goes through glm by a bit copy, so both sides must keep the same layout. Points are mapped by
 * `project` and then divided by w.
 */
#include "Core/Transform.h"

#include <algorithm>
#include <bit>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

/// How far in front of the screen the viewer of a turning picture sits, in points.
constexpr float kEyeDistance = 900;

glm::mat3 matrixOf(const std::array<float, 9>& columns) {
    return std::bit_cast<glm::mat3>(columns);
}

}  // namespace

Transform Transform::translation(Vec2 offset) {
    return Transform({1, 0, 0, 0, 1, 0, offset.x, offset.y, 1});
}

Transform Transform::scaling(float factor) {
    return Transform({factor, 0, 0, 0, factor, 0, 0, 0, 1});
}

Transform Transform::rotation(float degreesClockwise) {
    const float sine = std::sin(glm::radians(degreesClockwise));
    const float cosine = std::cos(glm::radians(degreesClockwise));
    // At 90 degrees (1, 0) goes to (0, -1), which is clockwise because y grows upwards.
    return Transform({cosine, -sine, 0, sine, cosine, 0, 0, 0, 1});
}

Transform Transform::turn(float degrees) {
    const float angle = glm::radians(degrees);
    // The third number makes w depend on x: at 30 degrees a point at x = 180 gets w = 1 + 180 *
    // 0.5 / 900 = 1.1, and so shrinks as if it were further away.
    return Transform({std::cos(angle), 0, std::sin(angle) / kEyeDistance, 0, 1, 0, 0, 0, 1});
}

Transform Transform::operator*(const Transform& inner) const {
    return Transform(std::bit_cast<Columns>(matrixOf(columns_) * matrixOf(inner.columns_)));
}

Transform Transform::inverse() const {
    return Transform(std::bit_cast<Columns>(glm::inverse(matrixOf(columns_))));
}

Transform::Projected Transform::project(Vec2 point) const {
    const glm::vec3 mapped = matrixOf(columns_) * glm::vec3(point.x, point.y, 1);
    return {mapped.x, mapped.y, mapped.z};
}

Vec2 Transform::apply(Vec2 point) const {
    const auto [x, y, w] = project(point);
    return {x / w, y / w};
}

Rect Transform::apply(const Rect& rect) const {
    // A mere shift keeps the size exactly; subtracting mapped corners could round it.
    if (isTranslation()) return {apply(rect.origin), rect.size};

    const Vec2 a = apply(rect.origin);
    const Vec2 b = apply(Vec2{rect.right(), rect.bottom()});
    const Vec2 c = apply(Vec2{rect.left(), rect.top()});
    const Vec2 d = apply(Vec2{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

float Transform::magnification() const {
    return std::hypot(columns_[3], columns_[4]);
}

bool Transform::isTranslation() const {
    // The comparison is exact: a rotation by 360 degrees does not count, as its sine comes out not
    // quite zero.
    return columns_ == translation({columns_[6], columns_[7]}).columns_;
}

}  // namespace engine
