// BMP codec for the segment and glyph pictures.
//
// DecodeBmp reads an uncompressed palette bitmap of 1 or 8 bits per pixel,
// stored bottom-up or top-down, with any Windows info header of 40 bytes or
// more. The result is a Picture of kind Bitmap1 or Bitmap8 whose pixels are
// the palette colours with alpha FF. Anything else (other depths,
// compression, truncation, palette indices past the palette, more than
// 32768 pixels on a side or 16M pixels in all)
// gives an error; the decoder never reads outside the given bytes.
//
// EncodeBmp writes a bottom-up bitmap with a 40-byte info header.
// Depth 1: pure white pixels become white, every other pixel black.
// Depth 8: the palette holds the picture's distinct colours in ascending
// order; more than 256 colours is an error. Equal input gives equal bytes.
#pragma once

#include <cstdint>
#include <span>

#include "platform/file_bytes.h"
#include "platform/picture.h"
#include "platform/result.h"

namespace vorn {

enum class BmpDepth { One = 1, Eight = 8 };

Result<Picture> DecodeBmp(std::span<const uint8_t> bytes);
Result<Bytes> EncodeBmp(const Picture& picture, BmpDepth depth);

}  // namespace vorn
