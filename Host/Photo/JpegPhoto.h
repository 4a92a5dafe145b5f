#pragma once

#include <cstdint>
#include <cstdio>

#include "Photo/Photo.h"

namespace host {

/// What the reader keeps of a JPEG's markers: its first EXIF block, whatever else the file holds.
constexpr std::int64_t kMostJpegMarkerBytes = 0xFFFF;

/// A JPEG of 8-bit samples, Huffman- or arithmetic-coded, in one scan or several, decoded with its sides halved so
/// often and shrunk to the photo of a picture of `whole` size row by row as it is read. Upright by its EXIF
/// orientation, and premultiplied. A Huffman-coded file that lacks only its end marker is taken; corrupt data, or data
/// cut short, gives no picture.
std::variant<engine::Image, Refusal> readJpegRows(std::FILE* file, engine::PixelSize whole, int halvings);

}  // namespace host
