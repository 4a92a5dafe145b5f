#pragma once

#include <cstdio>

#include "Photo/Photo.h"

namespace host {

/// A JPEG of 8-bit samples, Huffman- or arithmetic-coded, in one scan or several, decoded with its sides halved so
/// often and shrunk to the photo of a picture of `whole` size row by row as it is read. Upright by its EXIF
/// orientation, and premultiplied. Corrupt or cut-off data gives no picture.
std::variant<engine::Image, Refusal> readJpegRows(std::FILE* file, engine::PixelSize whole, int halvings);

}  // namespace host
