#include "tools/assetgen/photo_finish.h"

#include <algorithm>
#include <cmath>

namespace vorn::assetgen {
namespace {

// A well-mixed 32-bit hash of a pixel place.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Roughly normal noise with unit spread, from four uniform draws.
double Grain(int x, int y, uint32_t seed) {
  double sum = 0;
  for (uint32_t k = 0; k < 4; ++k) sum += (Hash(uint32_t(x), uint32_t(y), seed + k * 7919u) & 0xFFFF) / 65535.0;
  return (sum - 2.0) * std::sqrt(3.0);
}

int Clamp255(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

}  // namespace

void ApplyPhotoFinish(QImage& image, const Finish& finish) {
  image = image.convertToFormat(QImage::Format_RGB32);
  const double cx = image.width() / 2.0, cy = image.height() / 2.0;
  const double reach = std::hypot(cx, cy);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const double d = std::hypot(x - cx, y - cy) / reach;
      const double light = 1.0 - finish.vignette * d * d;
      const double luma_grain = Grain(x, y, finish.seed) * finish.grain;
      const double tint = Grain(x, y, finish.seed + 101) * finish.grain * 0.35;
      const QRgb p = row[x];
      row[x] = qRgb(Clamp255(qRed(p) * light + luma_grain + tint), Clamp255(qGreen(p) * light + luma_grain),
                    Clamp255(qBlue(p) * light + luma_grain - tint));
    }
  }
}

}  // namespace vorn::assetgen
