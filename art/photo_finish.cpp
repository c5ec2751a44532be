#include "art/photo_finish.h"

#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace vorn::art {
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

// Rounds half away from zero into 0..255.
int Clamp255(double v) {
  if (v <= 0) return 0;
  if (v >= 255) return 255;
  return int(v + 0.5);
}

}  // namespace

void ApplyPhotoFinish(QImage& image, const Finish& finish) { ApplyPhotoFinish(image, finish, QPoint(), image.size()); }

void ApplyPhotoFinish(QImage& image, const Finish& finish, QPoint origin, QSize whole) {
  image = std::move(image).convertToFormat(QImage::Format_RGB32);
  const double cx = whole.width() / 2.0, cy = whole.height() / 2.0;
  const double reach_squared = cx * cx + cy * cy;
  // Every pixel on its own: the rows are shared out among the cores.
  std::vector<int> rows(size_t(image.height()));
  std::iota(rows.begin(), rows.end(), 0);
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const int width = image.width();
  QtConcurrent::blockingMap(rows, [&](int row) {
    auto* pixels = reinterpret_cast<QRgb*>(bits + row * stride);
    const int y = origin.y() + row;
    const double dy = y - cy;
    for (int column = 0; column < width; ++column) {
      const int x = origin.x() + column;
      const double dx = x - cx;
      const double light = 1.0 - finish.vignette * ((dx * dx + dy * dy) / reach_squared);
      const double luma_grain = Grain(x, y, finish.seed) * finish.grain;
      const double tint = Grain(x, y, finish.seed + 101) * finish.grain * 0.35;
      const QRgb p = pixels[column];
      pixels[column] = qRgb(Clamp255(qRed(p) * light + luma_grain + tint), Clamp255(qGreen(p) * light + luma_grain),
                            Clamp255(qBlue(p) * light + luma_grain - tint));
    }
  });
}

}  // namespace vorn::art
