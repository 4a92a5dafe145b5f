#pragma once

#include <optional>
#include <string>
#include <variant>

#include "Render/Image.h"

/// Photos come upright and no larger than `kLargestPhotoSide`. Getting one takes a while, and any thread may do it.
namespace host {

constexpr int kLargestPhotoSide = 2048;

/// Why a file gives no photo.
enum class Refusal { NoPicture, TooLarge };

/// A JPEG, PNG, WebP, GIF, BMP or TIFF, known by its content.
std::variant<engine::Image, Refusal> readPhoto(const std::string& path);

/// One frame of the first video device. Empty when there is none.
std::optional<engine::Image> takePhoto();

}  // namespace host
