// Rendering an SVG source file into a QImage.
//
// RenderSvg draws the part `view` of the drawing (in the drawing's own user
// units, which for our sources are window pixels) into an image of `pixels`
// with a transparent ground, antialiased. Any viewBox the file declares is
// replaced by `view`, so a source can be drawn in window coordinates and
// still be cut to its control's rectangle, at any size; an empty `view`
// keeps the file's own viewBox (the whole drawing). RenderSvgParts draws it
// the same way but keeps only the rectangles `parts` of that image of
// `pixels` (each inside it): one image for each, of its size, in order, for
// the cost of the parts alone. They hold what the whole image holds there,
// but for gradients, which may come out a level apart in places. DrawSvg draws it the same way over what `image` holds,
// filling the image. A file that cannot be read or parsed gives an error and leaves the image as it was;
// the file is read as ReadFileBytes reads one, at most kMaxDrawingBytes (platform/file_bytes.h), so a
// folder, a pipe or a device in its place is an error at once.
// A build without Qt Svg (svg_raster_unavailable.cpp) reads no drawing:
// every call gives that error, and the callers fall back to the pictures.
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <string>
#include <vector>

#include "platform/result.h"

namespace vorn::art {

Result<QImage> RenderSvg(const std::string& path, const QRectF& view, QSize pixels);
Result<std::vector<QImage>> RenderSvgParts(const std::string& path, const QRectF& view, QSize pixels,
                                           const std::vector<QRect>& parts);
Result<bool> DrawSvg(const std::string& path, const QRectF& view, QImage& image);

}  // namespace vorn::art
