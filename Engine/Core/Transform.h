#pragma once

#include <array>

#include "Core/Geometry.h"

namespace engine {

/// A mapping of the plane. It may hold perspective, which is what makes a turning picture look solid.
class Transform {
public:
    /// A mapped point before the perspective division.
    struct Projected {
        float x, y, w;
    };

    Transform() = default;

    static Transform translation(Vec2 offset);
    static Transform scaling(float factor);
    static Transform rotation(float degreesClockwise);
    /// A turn about the vertical axis through the origin.
    static Transform turn(float degrees);

    /// The mapping that applies `inner` first and this one second.
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;

    Projected project(Vec2 point) const;
    Vec2 apply(Vec2 point) const;
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    /// How much longer a vertical unit becomes.
    float magnification() const;
    bool isTranslation() const;

private:
    using Columns = std::array<float, 9>;

    explicit Transform(const Columns& columns) : columns_(columns) {}

    Columns columns_{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

}  // namespace engine
