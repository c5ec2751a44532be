#include "platform/compositor.h"

#include <algorithm>

#include "platform/device_rect.h"

namespace vorn {

namespace {

Rect ControlRect(const TImage& control) {
  return Rect{control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height()};
}

// Draws `picture` with its upper-left corner at the corner of `place`,
// clipped to `place` and `area`.
void Paint(const Picture& picture, bool transparent, const Rect& place, const Rect& area, uint32_t* pixels,
           int stride) {
  const Rect drawn = Rect{place.left, place.top, place.left + std::min(place.Width(), picture.Width()),
                          place.top + std::min(place.Height(), picture.Height())}
                         .Intersected(area);
  if (drawn.Empty()) return;
  uint32_t key = 0;
  const bool keyed = transparent && picture.TransparentColor(key);
  const std::vector<uint32_t>& source = picture.Pixels();
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    const uint32_t* from =
        &source[size_t(y - place.top) * size_t(picture.Width()) + size_t(drawn.left - place.left)];
    uint32_t* to = &pixels[size_t(y) * size_t(stride) + size_t(drawn.left)];
    if (!keyed) {
      std::copy(from, from + drawn.Width(), to);
      continue;
    }
    for (int x = 0; x < drawn.Width(); ++x) {
      if (from[x] != key) to[x] = from[x];
    }
  }
}

}  // namespace

void Compose(const ImageSurface& surface, const PictureCache& pictures, Rect area, uint32_t* pixels, int stride,
             uint32_t background) {
  const double scale = pictures.Scale();
  area = area.Intersected(DeviceRect(Rect{0, 0, surface.Width(), surface.Height()}, scale));
  if (area.Empty()) return;
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill_n(&pixels[size_t(y) * size_t(stride) + size_t(area.left)], area.Width(), background);
  }
  for (const TImage* control : surface.Controls()) {
    if (!control->Visible() || control->GetPicture().Empty()) continue;
    Paint(pictures.At(control->GetPicture()), control->Transparent(), DeviceRect(ControlRect(*control), scale), area,
          pixels, stride);
  }
}

void Compose(const ImageSurface& surface, Rect area, uint32_t* pixels, int stride, uint32_t background) {
  static const PictureCache kAsTheyAre;
  Compose(surface, kAsTheyAre, area, pixels, stride, background);
}

}  // namespace vorn
