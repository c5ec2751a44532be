#include "render/compositor.h"

#include <algorithm>
#include <cmath>

#include "render/device_rect.h"
#include "render/lcd_paint.h"

namespace vorn {

namespace {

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
    const uint32_t* from = &source[size_t(y - place.top) * size_t(picture.Width()) + size_t(drawn.left - place.left)];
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

// The face rectangle that holds every control whose device rectangle can
// meet the device rectangle `area`.
Rect FaceArea(const Rect& area, double scale) {
  return Rect{int(std::floor(area.left / scale)) - 1, int(std::floor(area.top / scale)) - 1,
              int(std::ceil(area.right / scale)) + 1, int(std::ceil(area.bottom / scale)) + 1};
}

// Whether a control's rectangle meets a face rectangle.
bool Meets(const Rect& control, const Rect& face_area) { return !control.Intersected(face_area).Empty(); }

// The screen with every segment unlit, then the shadows of the lit and
// fading ink of every segment, within `area`.
void LayBacking(const ImageSurface& surface, const Drawing& drawing, const Rect& area, uint32_t* pixels, int stride) {
  const LcdModel& lcd = *drawing.lcd;
  drawing.backing->Update(surface, drawing.pictures, lcd);
  drawing.backing->CopyTo(area, pixels, stride);
  if (!lcd.Look().shadow) return;
  const double scale = drawing.pictures.Scale();
  const Rect clip = DeviceRect(lcd.Backing(), scale).Intersected(area);
  if (clip.Empty()) return;
  LcdInk ink;
  for (const TImage* control : surface.Controls()) {
    const Rect place = DeviceRect(ControlRect(*control), scale);
    if (WithShadowAt(place, scale).Intersected(clip).Empty() || !lcd.Ink(*control, drawing.now, ink)) continue;
    const double lit = 1 - ink.unlit_level;
    if (!ink.lit->Empty())
      PaintShadow(drawing.pictures.ShadowOf(*ink.lit), lit * ink.kept, place, clip, pixels, stride);
    if (!ink.fading->Empty()) {
      PaintShadow(drawing.pictures.ShadowOf(*ink.fading), lit * ink.going, place, clip, pixels, stride);
    }
  }
}

void PaintSegment(const TImage& control, const LcdInk& ink, const PictureCache& pictures, const Rect& area,
                  uint32_t* pixels, int stride) {
  const Rect place = DeviceRect(ControlRect(control), pictures.Scale());
  if (ink.fading->Empty() && ink.coming == 1) {
    if (!ink.lit->Empty()) Paint(pictures.At(*ink.lit), control.Transparent(), place, area, pixels, stride);
    return;
  }
  PaintInk(pictures.At(*ink.lit), pictures.At(*ink.fading), ink.coming, ink.kept, ink.going, place, area, pixels,
           stride);
}

}  // namespace

void PaintControl(const TImage& control, const PictureCache& pictures, const Rect& area, uint32_t* pixels, int stride) {
  if (!control.Visible() || control.GetPicture().Empty()) return;
  Paint(pictures.At(control.GetPicture()), control.Transparent(), DeviceRect(ControlRect(control), pictures.Scale()),
        area, pixels, stride);
}

void Compose(const ImageSurface& surface, const Drawing& drawing, Rect area, uint32_t* pixels, int stride,
             uint32_t background) {
  area = area.Intersected(DeviceRect(Rect{0, 0, surface.Width(), surface.Height()}, drawing.pictures.Scale()));
  if (area.Empty()) return;
  const LcdModel* lcd = drawing.lcd != nullptr && !drawing.lcd->Plain() ? drawing.lcd : nullptr;
  // Within the backing, the screen with every segment unlit holds all that
  // lies beneath the segments.
  const bool on_backing = lcd != nullptr && DeviceRect(lcd->Backing(), drawing.pictures.Scale()).Contains(area);
  if (!on_backing) {
    for (int y = area.top; y < area.bottom; ++y) {
      std::fill_n(&pixels[size_t(y) * size_t(stride) + size_t(area.left)], area.Width(), background);
    }
  }
  const Rect face_area = FaceArea(area, drawing.pictures.Scale());
  bool beneath = lcd != nullptr;  // still at what lies beneath the segments
  LcdInk ink;
  for (const TImage* control : surface.Controls()) {
    if (beneath && lcd->IsSegment(*control)) {
      LayBacking(surface, drawing, area, pixels, stride);
      beneath = false;
    }
    if (!Meets(ControlRect(*control), face_area)) continue;
    if (lcd != nullptr && lcd->Ink(*control, drawing.now, ink)) {
      PaintSegment(*control, ink, drawing.pictures, area, pixels, stride);
    } else if (!(beneath && on_backing)) {
      PaintControl(*control, drawing.pictures, area, pixels, stride);
    }
  }
}

void Compose(const ImageSurface& surface, Rect area, uint32_t* pixels, int stride, uint32_t background) {
  static const PictureCache kAsTheyAre;
  Compose(surface, Drawing{kAsTheyAre}, area, pixels, stride, background);
}

}  // namespace vorn
