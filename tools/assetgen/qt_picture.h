// Turning a Qt image into the program's Picture, and writing a picture to a
// file in the format its kind calls for.
//
// ToPicture flattens any QImage onto white and gives opaque pixels.
// WritePicture writes Photo pictures as JPEG at the given quality, Bitmap1
// and Bitmap8 pictures as BMP of that depth; the result tells why it failed.
#pragma once

#include <QImage>
#include <string>

#include "platform/picture.h"
#include "platform/result.h"

namespace vorn::assetgen {

Picture ToPicture(const QImage& image, PictureKind kind);
Result<bool> WritePicture(const Picture& picture, const std::string& path, int jpeg_quality = 92);

}  // namespace vorn::assetgen
