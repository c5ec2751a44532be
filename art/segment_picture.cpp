#include "art/segment_picture.h"

#include <algorithm>
#include <cmath>

#include "art/segment_art.h"
#include "art/svg_raster.h"
#include "render/device_rect.h"

namespace vorn::art {

Result<Picture> RenderSegment(const std::string& drawing, const ControlSpec& control, double scale) {
  const Rect place =
      DeviceRect(Rect{control.left, control.top, control.left + control.width, control.top + control.height}, scale);
  const int samples = std::max(2, int(std::ceil(4 / scale)));
  const QRectF view(place.left / scale, place.top / scale, place.Width() / scale, place.Height() / scale);
  Result<QImage> render = RenderSvg(drawing, view, QSize(place.Width(), place.Height()) * samples);
  if (!render.ok()) return Result<Picture>::Fail(render.error());
  const PictureKind kind = control.picture == PictureFile::Bitmap1 ? PictureKind::Bitmap1 : PictureKind::Bitmap8;
  return Result<Picture>::Ok(ToSegmentArt(render.value(), samples, kind));
}

}  // namespace vorn::art
