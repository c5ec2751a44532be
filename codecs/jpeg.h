// JPEG codec for the photographs (the face, the button pictures, the splash
// picture and the about banner), built directly on libjpeg.
//
// DecodeJpeg turns a baseline or progressive JPEG (colour or grey) into a
// Picture of kind Photo with opaque pixels. Any error or warning from the
// library (corrupt data, a truncated stream, an unsupported colour space)
// gives an error result; the library is never allowed to end the process or
// to print. Pictures larger than 16384 pixels on a side or 16M pixels in
// all are refused before any pixel memory is taken.
//
// EncodeJpeg writes a colour JPEG of the picture at the given quality
// (1..100, clamped), ignoring alpha. Equal input gives equal bytes.
#pragma once

#include <cstdint>
#include <span>

#include "platform/file_bytes.h"
#include "platform/picture.h"
#include "platform/result.h"

namespace vorn {

Result<Picture> DecodeJpeg(std::span<const uint8_t> bytes);
Result<Bytes> EncodeJpeg(const Picture& picture, int quality);

}  // namespace vorn
