#pragma once

#include <optional>

#include "Core/Transform.h"
#include "Render/Texture.h"

namespace engine {

/// How what is drawn (the source) is mixed with what is there (the destination). Colours are premultiplied.
struct Blend {
    enum class Factor { Zero, One, OneMinusSourceAlpha, DestinationAlpha };

    Factor source = Factor::One;
    Factor destination = Factor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

constexpr Blend kOverwrite{Blend::Factor::One, Blend::Factor::Zero};

struct PixelRect {
    int x = 0;
    int y = 0;
    PixelSize size;

    constexpr bool operator==(const PixelRect&) const = default;
};

/// A corner as the graphics driver takes it: in clip space, with a premultiplied colour.
struct Vertex {
    Transform::Projected position;
    Vec2 texturePoint;
    Color color;
};

/// The stencil buffer counts, for each pixel, the masks that it lies inside.
struct StencilUse {
    enum class Step { Test, Enter, Leave };

    Step step = Step::Test;
    int depth = 0;  ///< the count that a pixel must have to be drawn to
    float alphaThreshold = 0;

    constexpr bool operator==(const StencilUse&) const = default;
};

/// All that must be equal for triangles to be drawn in one call.
struct DrawState {
    Ref<Texture> texture;
    Blend blend;
    std::optional<PixelRect> scissor;
    StencilUse stencil;

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    int vertexCount = 0;
};

}  // namespace engine
