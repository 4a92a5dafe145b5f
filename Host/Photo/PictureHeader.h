#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

#include "Core/Geometry.h"

namespace host {

/// The size that a GIF or BMP gives in its header, in the format that FFmpeg knows by this name, read
/// without decoding it. None when there is no sound header of that format.
std::optional<engine::PixelSize> sizeInHeader(std::FILE* file, std::string_view format);

}  // namespace host
