#pragma once

#include <cstdint>
#include <cstdio>

#include "Photo/Photo.h"

namespace host {

/// The picture of a WebP, decoded at the size of its photo, or the first frame of an animated one on its canvas.
/// Premultiplied. It is measured by its picture, or an animation by its canvas: over the limits, `kStillLimits`, by
/// its pixels, or by what the file and the decoder would take.
std::variant<engine::Image, Refusal> readWebp(std::FILE* file, std::int64_t fileBytes);

}  // namespace host
