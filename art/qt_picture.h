// Turning a Qt image into the program's Picture.
//
// ToPicture gives opaque pixels: an image with an alpha channel is
// flattened onto white first.
#pragma once

#include <QImage>
#include <string>

#include "platform/picture.h"

namespace vorn::art {

Picture ToPicture(const QImage& image, PictureKind kind, std::string source = {});

}  // namespace vorn::art
