// Rendering an SVG source file into a QImage.
//
// RenderSvg draws the part `view` of the drawing (in the drawing's own user
// units, which for our sources are window pixels) into an image of `pixels`
// with a transparent ground, antialiased. Any viewBox the file declares is
// replaced by `view`, so a source can be drawn in window coordinates and
// still be cut to its control's rectangle, at any size; an empty `view`
// keeps the file's own viewBox (the whole drawing). DrawSvg draws it the
// same way over what `image` holds, filling the image. A file that cannot
// be read or parsed gives an error and leaves the image as it was.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <string>

#include "platform/result.h"

namespace vorn::art {

Result<QImage> RenderSvg(const std::string& path, const QRectF& view, QSize pixels);
Result<bool> DrawSvg(const std::string& path, const QRectF& view, QImage& image);

}  // namespace vorn::art
