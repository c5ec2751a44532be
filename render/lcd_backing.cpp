/*
 * Paints the unlit screen once into a kept buffer and copies parts of it out. Update must run
 * before CopyTo has pixels to give; while the cache, scale and look are those of its last run it
 * returns at once. The caller's buffer is indexed from the surface's corner, the kept one from the
 * backing's.
 */
#include "render/lcd_backing.h"

#include <algorithm>
#include <vector>

#include "render/compositor.h"
#include "render/device_rect.h"
#include "render/lcd_paint.h"

namespace vorn {

void LcdBacking::Update(const ImageSurface& surface, const PictureCache& pictures, const LcdModel& lcd) {
  if (pictures_ == &pictures && scale_ == pictures.Scale() && look_ == lcd.Look()) return;
  pictures_ = &pictures;
  scale_ = pictures.Scale();
  look_ = lcd.Look();
  place_ = DeviceRect(lcd.Backing(), scale_);
  // Worked out in a buffer reaching from the surface's corner to the
  // backing's far corner; the backing alone is kept.
  const int stride = place_.right;
  std::vector<uint32_t> work(size_t(stride) * size_t(place_.bottom), 0xFFFFFFFFu);
  LcdInk ink;
  // Stops at the first segment, so a control listed after it is not painted here even where it
  // overlaps the backing.
  for (const TImage* control : surface.Controls()) {
    if (lcd.Ink(*control, 0, ink)) break;
    PaintControl(*control, pictures, place_, work.data(), stride);
  }
  // Shadows are finished before any unlit ink is laid, so one segment's shadow never darkens its
  // neighbour's ink. Time 0 will do, since only the unlit fields are read and they do not depend
  // on it.
  for (const TImage* control : surface.Controls()) {
    if (!lcd.Ink(*control, 0, ink) || ink.unlit_level == 0 || !look_.shadow) continue;
    PaintShadow(pictures.ShadowOf(*ink.unlit), ink.unlit_level, DeviceRect(ControlRect(*control), scale_), place_,
                work.data(), stride);
  }
  for (const TImage* control : surface.Controls()) {
    if (!lcd.Ink(*control, 0, ink) || ink.unlit_level == 0) continue;
    PaintInk(pictures.At(*ink.unlit), Picture{}, ink.unlit_level, 1, 0, DeviceRect(ControlRect(*control), scale_),
             place_, work.data(), stride);
  }
  pixels_.resize(size_t(place_.Width()) * size_t(place_.Height()));
  for (int y = place_.top; y < place_.bottom; ++y) {
    const uint32_t* from = &work[size_t(y) * size_t(stride) + size_t(place_.left)];
    std::copy(from, from + place_.Width(), &pixels_[size_t(y - place_.top) * size_t(place_.Width())]);
  }
}

void LcdBacking::CopyTo(const Rect& area, uint32_t* pixels, int stride) const {
  const Rect copied = area.Intersected(place_);
  for (int y = copied.top; y < copied.bottom; ++y) {
    const uint32_t* from =
        &pixels_[size_t(y - place_.top) * size_t(place_.Width()) + size_t(copied.left - place_.left)];
    std::copy(from, from + copied.Width(), &pixels[size_t(y) * size_t(stride) + size_t(copied.left)]);
  }
}

}  // namespace vorn
