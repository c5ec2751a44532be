#include "tools/assetgen/segments.h"

#include "display/catalogue.h"
#include "tools/assetgen/qt_picture.h"
#include "tools/assetgen/segment_art.h"
#include "tools/assetgen/svg_raster.h"

namespace vorn::assetgen {
namespace {

constexpr int kOversample = 4;

}  // namespace

Result<bool> WriteSegmentPictures(const std::string& sources, const std::string& folder) {
  for (const ControlSpec& c : kCatalogue) {
    if (c.picture != PictureFile::Bitmap1 && c.picture != PictureFile::Bitmap8) continue;
    const std::string name(c.name);
    Result<QImage> render = RenderSvg(sources + "/segments/" + name + ".svg", QRectF(c.left, c.top, c.width, c.height),
                                      QSize(c.width, c.height), kOversample);
    if (!render.ok()) return Result<bool>::Fail(render.error());
    const PictureKind kind = c.picture == PictureFile::Bitmap1 ? PictureKind::Bitmap1 : PictureKind::Bitmap8;
    Result<bool> written = WritePicture(ToSegmentArt(render.value(), kOversample, kind), folder + "/" + name + ".bmp");
    if (!written.ok()) return written;
  }
  return Result<bool>::Ok(true);
}

}  // namespace vorn::assetgen
