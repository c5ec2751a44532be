#include "art/segment_art.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vorn::art {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr double kGreyChroma = 24;  // below this spread of r, g, b the ink is grey
constexpr std::array<uint32_t, 3> kInks = {0xFF000000u, 0xFF1E4A1Eu, 0xFF5C3A1Cu};  // black, green, brown

struct Block {
  double darkness;  // 0 white .. 1 black, over white
  double r, g, b;   // the mean colour of the block's dark samples
};

double Light(QRgb p) {
  const double a = qAlpha(p) / 255.0;
  return (0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p)) / 255.0 * a + (1 - a);
}

// The block's darkness, and the colour of its ink: only samples darker than
// mid-grey count, so the grey of an antialiased black edge stays black.
Block Average(const QImage& render, int x0, int y0, int scale) {
  double light = 0, r = 0, g = 0, b = 0;
  int dark = 0;
  for (int y = y0; y < y0 + scale; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(render.constScanLine(y));
    for (int x = x0; x < x0 + scale; ++x) {
      const QRgb p = row[x];
      if (qAlpha(p) == 0) {  // nothing drawn here: white (most of a segment's samples)
        light += 1;
        continue;
      }
      const double l = Light(p);
      light += l;
      if (l < 0.5) {
        r += qRed(p);
        g += qGreen(p);
        b += qBlue(p);
        ++dark;
      }
    }
  }
  const double d = dark > 0 ? dark : 1;
  return Block{1 - light / (double(scale) * scale), r / d, g / d, b / d};
}

// Grey ink is black; coloured ink is whichever of the three inks is nearest.
uint32_t NearestInk(const Block& block) {
  const double chroma = std::max({block.r, block.g, block.b}) - std::min({block.r, block.g, block.b});
  if (chroma < kGreyChroma) return kInks[0];
  uint32_t best = kInks[0];
  double best_distance = std::numeric_limits<double>::max();
  for (uint32_t ink : kInks) {
    const double dr = block.r - ((ink >> 16) & 0xFF), dg = block.g - ((ink >> 8) & 0xFF), db = block.b - (ink & 0xFF);
    const double d = dr * dr + dg * dg + db * db;
    if (d < best_distance) {
      best_distance = d;
      best = ink;
    }
  }
  return best;
}

}  // namespace

Picture ToSegmentArt(const QImage& premultiplied, int scale, PictureKind kind) {
  const QImage render = premultiplied.convertToFormat(QImage::Format_ARGB32);
  const int w = render.width() / scale;
  const int h = render.height() / scale;
  std::vector<uint32_t> argb(size_t(w) * size_t(h), kWhite);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Block block = Average(render, x * scale, y * scale, scale);
      if (block.darkness < 0.5) continue;
      argb[size_t(y * w + x)] = kind == PictureKind::Bitmap8 ? NearestInk(block) : kInks[0];
    }
  }
  if (kind == PictureKind::Bitmap8) argb[size_t((h - 1) * w)] = kWhite;
  return Picture(w, h, kind, std::move(argb));
}

}  // namespace vorn::art
