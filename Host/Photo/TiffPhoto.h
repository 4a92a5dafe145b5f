#pragma once

#include <cstdint>
#include <cstdio>

#include "Photo/Photo.h"

namespace host {

/// The main picture of a TIFF, or its preview where the main picture is over the limits or of a kind that cannot be
/// shown. Upright, shrunk to the size of its photo band by band as it is read, and premultiplied. A picture is over the
/// limits, `kStillLimits`, by its pixels, or by what decoding it would hold, of which the file, of so many bytes, is
/// never read in whole.
std::variant<engine::Image, Refusal> readTiff(std::FILE* file, std::int64_t fileBytes);

}  // namespace host
