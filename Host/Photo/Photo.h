#pragma once

#include <optional>
#include <string>

#include "Render/Image.h"

/// Photos come upright and no larger than `kLargestPhotoSide`. Getting one takes a while, and any thread may do it.
namespace host {

constexpr int kLargestPhotoSide = 2048;

/// A JPEG, PNG, WebP, GIF, BMP or TIFF, known by its content. Empty for anything else.
std::optional<engine::Image> readPhoto(const std::string& path);

/// One frame of the first video device. Empty when there is none.
std::optional<engine::Image> takePhoto();

}  // namespace host
