#pragma once

#include <span>

#include "Render/Batch.h"

/// The yardstick for a frame: the same number of pixels, with nothing else to do.
namespace bench {

/// How many times over these triangles cover the window. What lies outside it does not count.
double layersCoveredBy(std::span<const engine::Vertex> vertices);

/// Covers the window so many times with upright, unscaled, blended quads of one picture.
class PlainFill {
public:
    PlainFill();

    double millisecondsFor(double layers) const;

private:
    engine::Ref<engine::Texture> picture_;
};

}  // namespace bench
