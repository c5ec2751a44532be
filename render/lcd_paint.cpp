/*
 * Blends ink and shadow straight into the caller's pixels with integer arithmetic. Levels become
 * weights out of 256 once per call, and the loops cover only what lies inside the clip, so the
 * clip must lie within the buffer. A pixel that is written comes out opaque; the others are left
 * as they were.
 */
#include "render/lcd_paint.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

// A level 0..1 as a weight 0..256.
uint32_t Weight(double level) { return uint32_t(std::clamp(std::lround(level * 256), 0L, 256L)); }

// `ink` over `under` with weight w, the red and blue channels and the green
// one each worked in one multiplication.
uint32_t Blend(uint32_t under, uint32_t ink, uint32_t w) {
  // The weights add up to 256, so 0 keeps the colour beneath and 256 gives the ink exactly. The
  // largest sum, 0xFF00FF * 256, still fits 32 bits, and the mask drops the fraction red leaves
  // above blue: blue 255 under black ink at 128 becomes 127.
  const uint32_t keep = 256 - w;
  const uint32_t rb = (((under & 0xFF00FFu) * keep + (ink & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const uint32_t g = (((under & 0x00FF00u) * keep + (ink & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return 0xFF000000u | rb | g;
}

// One row of a picture within [left, right) of the area, or null where the
// picture has no such row.
const uint32_t* Row(const Picture& p, int y) {
  return y >= 0 && y < p.Height() ? &p.Pixels()[size_t(y) * size_t(p.Width())] : nullptr;
}

}  // namespace

void PaintInk(const Picture& lit, const Picture& fading, double coming, double kept, double going, const Rect& place,
              const Rect& clip, uint32_t* pixels, int stride) {
  const uint32_t w_coming = Weight(coming), w_kept = Weight(kept), w_going = Weight(going);
  uint32_t lit_key = 0, fading_key = 0;
  lit.TransparentColor(lit_key);
  fading.TransparentColor(fading_key);
  const int width = std::max(lit.Width(), fading.Width()), height = std::max(lit.Height(), fading.Height());
  const Rect drawn =
      Rect{place.left, place.top, place.left + width, place.top + height}.Intersected(place).Intersected(clip);
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    const uint32_t* lit_row = Row(lit, y - place.top);
    const uint32_t* fading_row = Row(fading, y - place.top);
    uint32_t* row = &pixels[size_t(y) * size_t(stride)];
    for (int x = drawn.left; x < drawn.right; ++x) {
      const int px = x - place.left;
      // Outside its picture a pixel reads as the transparent key, so two pictures of different
      // sizes can share one loop.
      const uint32_t l = lit_row != nullptr && px < lit.Width() ? lit_row[px] : lit_key;
      const uint32_t f = fading_row != nullptr && px < fading.Width() ? fading_row[px] : fading_key;
      if (l != lit_key) {
        row[x] = Blend(row[x], l, f != fading_key ? w_kept : w_coming);
      } else if (f != fading_key) {
        row[x] = Blend(row[x], f, w_going);
      }
    }
  }
}

void PaintShadow(const ShadowMask& mask, double level, const Rect& place, const Rect& clip, uint32_t* pixels,
                 int stride) {
  const uint32_t w = Weight(level * kShadowStrength);
  if (w == 0 || mask.alpha.empty()) return;
  // The mask's place is relative to the picture's corner, so it is moved to where the picture
  // stands.
  const Rect at{place.left + mask.place.left, place.top + mask.place.top, place.left + mask.place.right,
                place.top + mask.place.bottom};
  const Rect drawn = at.Intersected(clip);
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    const uint8_t* alpha = &mask.alpha[size_t(y - at.top) * size_t(at.Width()) + size_t(drawn.left - at.left)];
    uint32_t* row = &pixels[size_t(y) * size_t(stride) + size_t(drawn.left)];
    for (int x = 0; x < drawn.Width(); ++x) {
      if (alpha[x] == 0) continue;
      // Alpha scales the weight, and the channels are only multiplied down: with w 128 and alpha
      // 255, keep is 128 and a channel of 200 becomes 100.
      const uint32_t keep = 256 - (w * alpha[x]) / 255;
      const uint32_t p = row[x];
      row[x] =
          0xFF000000u | ((((p & 0xFF00FFu) * keep) >> 8) & 0xFF00FFu) | ((((p & 0x00FF00u) * keep) >> 8) & 0x00FF00u);
    }
  }
}

}  // namespace vorn
