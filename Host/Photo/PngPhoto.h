#pragma once

#include <cstdio>
#include <functional>
#include <optional>

#include "Render/Image.h"

namespace host {

/// A PNG at eight bits a channel, shrunk to the size that `fitted` gives for its own while it is read, so that a large
/// one takes no more memory than the photo it becomes. Premultiplied. Empty for a damaged one, or one of more than
/// `MediaTrack::kMostStillPixels`, which is known from its header.
std::optional<engine::Image> readPng(std::FILE* file,
                                     const std::function<engine::PixelSize(engine::PixelSize)>& fitted);

}  // namespace host
