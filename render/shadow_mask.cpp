/*
 * Makes a soft alpha mask from a picture's ink and tells how far such a shadow reaches. Both take
 * offset and margin from SpreadAt, so the area repainted for a shadow agrees with the mask drawn
 * there at the same scale. The blur works in a buffer widened by the margin on each side; the
 * offset enters only through the mask's place.
 */
#include "render/shadow_mask.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

// Three box blurs of radius r along rows (step 1) or columns (step width).
void BoxBlur(std::vector<int>& values, int width, int height, int r, bool along_rows) {
  const int lines = along_rows ? height : width;
  const int length = along_rows ? width : height;
  const int step = along_rows ? 1 : width;
  std::vector<int> line(static_cast<size_t>(length));
  for (int pass = 0; pass < 3; ++pass) {
    for (int l = 0; l < lines; ++l) {
      int* first = &values[size_t(along_rows ? l * width : l)];
      // The row or column is copied first, because the loop below overwrites it while the running
      // sum still needs the old values.
      for (int i = 0; i < length; ++i) line[size_t(i)] = first[i * step];
      int sum = 0;
      for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < length) ? line[size_t(i)] : 0;
      // With r = 1, a lone 255 becomes 85, 85, 85 after the first pass; places past the ends count
      // as 0.
      for (int i = 0; i < length; ++i) {
        first[i * step] = sum / (2 * r + 1);
        const int out = i - r, in = i + r + 1;
        sum += (in < length ? line[size_t(in)] : 0) - (out >= 0 ? line[size_t(out)] : 0);
      }
    }
  }
}

// The shadow at a scale, in device pixels: the ink moved by (dx, dy), then
// blurred three times over `radius`, which spreads it 3 * radius further.
struct Spread {
  int radius, dx, dy;
  int Margin() const { return 3 * radius; }
};

Spread SpreadAt(double scale) {
  // The radius is at least 1, so a small scale still blurs.
  return Spread{std::max(1, int(std::lround(kShadowSoftness * scale))), int(std::lround(kShadowOffsetX * scale)),
                int(std::lround(kShadowOffsetY * scale))};
}

}  // namespace

Rect WithShadowAt(const Rect& device, double scale) {
  const Spread s = SpreadAt(scale);
  return Rect{device.left + s.dx - s.Margin(), device.top + s.dy - s.Margin(), device.right + s.dx + s.Margin(),
              device.bottom + s.dy + s.Margin()};
}

ShadowMask MakeShadowMask(const Picture& picture, double scale) {
  uint32_t key = 0;
  // For the empty mask PaintShadow returns without drawing.
  if (picture.Empty() || !picture.TransparentColor(key)) return ShadowMask{};
  const Spread spread = SpreadAt(scale);
  const int margin = spread.Margin();
  const int w = picture.Width() + 2 * margin, h = picture.Height() + 2 * margin;
  std::vector<int> values(size_t(w) * size_t(h), 0);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.Pixel(x, y) != key) values[size_t(y + margin) * size_t(w) + size_t(x + margin)] = 255;
    }
  }
  BoxBlur(values, w, h, spread.radius, true);
  BoxBlur(values, w, h, spread.radius, false);
  ShadowMask mask{WithShadowAt(Rect{0, 0, picture.Width(), picture.Height()}, scale), {}};
  // An average of values 0..255 stays in that range, so each fits the mask's byte.
  mask.alpha.assign(values.begin(), values.end());
  return mask;
}

}  // namespace vorn
