#pragma once

#include <cstdint>
#include <cstdio>

#include "Photo/Photo.h"

namespace host {

/// The main picture of a TIFF, or where the main picture is over the limits or of a kind that cannot be shown, its
/// preview or the largest reduced page that fits. Upright, shrunk to the size of its photo band by band as it is read,
/// and premultiplied. A picture is over the limits, `kStillLimits`, by its pixels, or by what decoding it would hold,
/// of which the file, of so many bytes, is never read in whole; a file of more pages than any photo has is too large.
std::variant<engine::Image, Refusal> readTiff(std::FILE* file, std::int64_t fileBytes);

}  // namespace host
