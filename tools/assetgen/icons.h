// The program's icon in the PNG sizes of the desktop's icon theme, in a
// Windows icon file, and in the sizes the browser edition's manifest names.
//
// RenderIcon renders the whole SVG drawing `drawing` (its own viewBox,
// square) at `size` x `size` pixels on a transparent ground. A drawing may
// place another drawing: an <image> child of its root element whose href
// names an SVG file (relative to the drawing's folder) is drawn from that
// file's own vector source into the image's box (x, y, width, height in the
// root's user units; the file's aspect kept, centred), over the rest of the
// drawing, in the order the images come; so one drawing of the art serves
// every icon that shows it, sharp at every size. (Qt Svg alone would draw
// such an image as a picture of the file's own size, scaled.) Fails on a
// drawing or placed file that cannot be read or parsed, and on an SVG image
// inside a group, with a transform, or without a width and height. A
// drawing that places nothing is drawn exactly as art::RenderSvg draws it.
//
// A size may have a drawing of its own (`drawn_for`: size to drawing), made
// for that many pixels (bold shapes on the pixel grid, few details), which
// is rendered at that size instead of `drawing`.
//
// WriteIconPngs renders the drawing so at each of `sizes` into
// <folder>/<N>x<N>/apps/<name>.png, the layout of the hicolor icon theme,
// making the folders it needs. The same drawing always gives byte-identical
// files. Fails as RenderIcon does, on a size that is not positive, or on a
// file that cannot be written.
//
// WriteIconFile renders it at each of `sizes` (1 to 256) into one Windows
// icon file, each size stored as a PNG image, as Windows has read them since
// Vista; the same drawing always gives the same bytes. Fails as above, and
// on a size above 256.
#pragma once

#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "platform/result.h"

namespace vorn::assetgen {

using SizedDrawings = std::map<int, std::string>;

Result<QImage> RenderIcon(const std::string& drawing, int size);
Result<bool> WriteIconPngs(const std::string& drawing, const std::string& folder, const std::string& name,
                           const std::vector<int>& sizes, const SizedDrawings& drawn_for = {});
Result<bool> WriteIconFile(const std::string& drawing, const std::string& file, const std::vector<int>& sizes,
                           const SizedDrawings& drawn_for = {});

}  // namespace vorn::assetgen
