#include "platform/compositor.h"

#include <algorithm>

namespace vorn {

namespace {

void Paint(const TImage& control, const Rect& area, uint32_t* pixels, int stride) {
  const Picture& picture = control.GetPicture();
  const Rect drawn = Rect{control.Left(), control.Top(), control.Left() + std::min(control.Width(), picture.Width()),
                          control.Top() + std::min(control.Height(), picture.Height())}
                         .Intersected(area);
  if (drawn.Empty()) return;
  uint32_t key = 0;
  const bool keyed = control.Transparent() && picture.TransparentColor(key);
  const std::vector<uint32_t>& source = picture.Pixels();
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    const uint32_t* from =
        &source[size_t(y - control.Top()) * size_t(picture.Width()) + size_t(drawn.left - control.Left())];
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

void Compose(const ImageSurface& surface, Rect area, uint32_t* pixels, int stride, uint32_t background) {
  area = area.Intersected(Rect{0, 0, surface.Width(), surface.Height()});
  if (area.Empty()) return;
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill_n(&pixels[size_t(y) * size_t(stride) + size_t(area.left)], area.Width(), background);
  }
  for (const TImage* control : surface.Controls()) {
    if (control->Visible() && !control->GetPicture().Empty()) Paint(*control, area, pixels, stride);
  }
}

}  // namespace vorn
