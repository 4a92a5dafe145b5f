#pragma once

#include <cstdio>

#include "Photo/Photo.h"

namespace host {

/// A PNG at eight bits a channel, shrunk to the size of its photo while it is read, so that a large one takes no more
/// memory than the photo it becomes. Premultiplied. One over `kStillLimits` is known from its header to be too large.
std::variant<engine::Image, Refusal> readPng(std::FILE* file);

}  // namespace host
