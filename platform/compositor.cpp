#include "platform/compositor.h"

#include <algorithm>
#include <cmath>

#include "platform/device_rect.h"

namespace vorn {

namespace {

Rect ControlRect(const TImage& control) {
  return Rect{control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height()};
}

// Where `picture` is drawn with its upper-left corner at that of `place`,
// clipped to `place` and `area`.
Rect Drawn(const Picture& picture, const Rect& place, const Rect& area) {
  return Rect{place.left, place.top, place.left + std::min(place.Width(), picture.Width()),
              place.top + std::min(place.Height(), picture.Height())}
      .Intersected(area);
}

void Paint(const Picture& picture, bool transparent, const Rect& place, const Rect& area, uint32_t* pixels,
           int stride) {
  const Rect drawn = Drawn(picture, place, area);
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

// A level 0..1 as a weight 0..256.
int Weight(double level) { return std::clamp(int(std::lround(level * 256)), 0, 256); }

// `ink` laid over `under` with weight w (0..256).
uint32_t Blend(uint32_t under, uint32_t ink, int w) {
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int u = int((under >> shift) & 0xFF), i = int((ink >> shift) & 0xFF);
    out |= uint32_t(u + (((i - u) * w) >> 8)) << shift;
  }
  return out;
}

// `under` darkened by weight w (0..256).
uint32_t Darken(uint32_t under, int w) {
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int u = int((under >> shift) & 0xFF);
    out |= uint32_t(u - ((u * w) >> 8)) << shift;
  }
  return out;
}

// The ink of `lit` and `fading`, both drawn from the corner of `place`: a
// pixel of both at `kept`, of `lit` alone at `coming`, of `fading` alone at
// `going`; a pixel is ink when it is not its picture's transparent colour.
void PaintInk(const Picture& lit, const Picture& fading, double coming, double kept, double going,
              const Rect& place, const Rect& area, uint32_t* pixels, int stride) {
  const int w_coming = Weight(coming), w_kept = Weight(kept), w_going = Weight(going);
  uint32_t lit_key = 0, fading_key = 0;
  lit.TransparentColor(lit_key);
  fading.TransparentColor(fading_key);
  const Rect drawn = Drawn(lit, place, area).United(Drawn(fading, place, area));
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    uint32_t* row = &pixels[size_t(y) * size_t(stride)];
    for (int x = drawn.left; x < drawn.right; ++x) {
      const int px = x - place.left, py = y - place.top;
      const bool in_lit = px < lit.Width() && py < lit.Height() && lit.Pixel(px, py) != lit_key;
      const bool in_fading = px < fading.Width() && py < fading.Height() && fading.Pixel(px, py) != fading_key;
      if (in_lit) {
        row[x] = Blend(row[x], lit.Pixel(px, py), in_fading ? w_kept : w_coming);
      } else if (in_fading) {
        row[x] = Blend(row[x], fading.Pixel(px, py), w_going);
      }
    }
  }
}

// The shadow of `picture` drawn from the corner of `place`, at `level` of
// its full strength, within `clip`.
void PaintShadow(const PictureCache& pictures, const Picture& picture, double level, const Rect& place,
                 const Rect& clip, uint32_t* pixels, int stride) {
  const int w = Weight(level * kShadowStrength);
  if (w == 0 || picture.Empty()) return;
  const ShadowMask& mask = pictures.ShadowOf(picture);
  const Rect at{place.left + mask.place.left, place.top + mask.place.top, place.left + mask.place.right,
                place.top + mask.place.bottom};
  const Rect drawn = at.Intersected(clip);
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    const uint8_t* alpha = &mask.alpha[size_t(y - at.top) * size_t(at.Width()) + size_t(drawn.left - at.left)];
    uint32_t* row = &pixels[size_t(y) * size_t(stride) + size_t(drawn.left)];
    for (int x = 0; x < drawn.Width(); ++x) {
      if (alpha[x] != 0) row[x] = Darken(row[x], (w * alpha[x]) / 255);
    }
  }
}

// The shadows of every segment on the backing, within `area`.
void PaintShadows(const ImageSurface& surface, const Drawing& drawing, const Rect& area, uint32_t* pixels,
                  int stride) {
  const double scale = drawing.pictures.Scale();
  const Rect clip = DeviceRect(drawing.lcd->Backing(), scale).Intersected(area);
  if (clip.Empty()) return;
  LcdInk ink;
  for (const TImage* control : surface.Controls()) {
    if (!drawing.lcd->Ink(*control, drawing.now, ink)) continue;
    const Rect place = DeviceRect(ControlRect(*control), scale);
    const double lit = 1 - ink.unlit_level;
    PaintShadow(drawing.pictures, ink.unlit, ink.unlit_level, place, clip, pixels, stride);
    PaintShadow(drawing.pictures, ink.lit, lit * ink.kept, place, clip, pixels, stride);
    PaintShadow(drawing.pictures, ink.fading, lit * ink.going, place, clip, pixels, stride);
  }
}

void PaintSegment(const TImage& control, const LcdInk& ink, const PictureCache& pictures, const Rect& area,
                  uint32_t* pixels, int stride) {
  const Rect place = DeviceRect(ControlRect(control), pictures.Scale());
  if (ink.unlit_level > 0 && !ink.unlit.Empty()) {
    PaintInk(pictures.At(ink.unlit), Picture{}, ink.unlit_level, 1, 0, place, area, pixels, stride);
  }
  if (ink.fading.Empty() && ink.coming == 1) {
    if (!ink.lit.Empty()) Paint(pictures.At(ink.lit), control.Transparent(), place, area, pixels, stride);
    return;
  }
  PaintInk(pictures.At(ink.lit), pictures.At(ink.fading), ink.coming, ink.kept, ink.going, place, area, pixels,
           stride);
}

}  // namespace

void Compose(const ImageSurface& surface, const Drawing& drawing, Rect area, uint32_t* pixels, int stride,
             uint32_t background) {
  const double scale = drawing.pictures.Scale();
  area = area.Intersected(DeviceRect(Rect{0, 0, surface.Width(), surface.Height()}, scale));
  if (area.Empty()) return;
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill_n(&pixels[size_t(y) * size_t(stride) + size_t(area.left)], area.Width(), background);
  }
  const LcdModel* lcd = drawing.lcd != nullptr && !drawing.lcd->Plain() ? drawing.lcd : nullptr;
  bool shadows_due = lcd != nullptr && lcd->Look().shadow;
  LcdInk ink;
  for (const TImage* control : surface.Controls()) {
    if (lcd != nullptr && lcd->Ink(*control, drawing.now, ink)) {
      if (shadows_due) PaintShadows(surface, drawing, area, pixels, stride);
      shadows_due = false;
      PaintSegment(*control, ink, drawing.pictures, area, pixels, stride);
      continue;
    }
    if (!control->Visible() || control->GetPicture().Empty()) continue;
    Paint(drawing.pictures.At(control->GetPicture()), control->Transparent(), DeviceRect(ControlRect(*control), scale),
          area, pixels, stride);
  }
}

void Compose(const ImageSurface& surface, Rect area, uint32_t* pixels, int stride, uint32_t background) {
  static const PictureCache kAsTheyAre;
  Compose(surface, Drawing{kAsTheyAre}, area, pixels, stride, background);
}

}  // namespace vorn
