// The drawings in a build without Qt Svg: none can be read (svg_raster.h).
#include "art/svg_raster.h"

namespace vorn::art {
namespace {

std::string Unavailable(const std::string& path) { return path + ": this edition reads no SVG drawings"; }

}  // namespace

Result<bool> DrawSvg(const std::string& path, const QRectF& /*view*/, QImage& /*image*/) {
  return Result<bool>::Fail(Unavailable(path));
}

Result<std::vector<QImage>> RenderSvgParts(const std::string& path, const QRectF& /*view*/, QSize /*pixels*/,
                                           const std::vector<QRect>& /*parts*/) {
  return Result<std::vector<QImage>>::Fail(Unavailable(path));
}

Result<QImage> RenderSvg(const std::string& path, const QRectF& /*view*/, QSize /*pixels*/) {
  return Result<QImage>::Fail(Unavailable(path));
}

}  // namespace vorn::art
