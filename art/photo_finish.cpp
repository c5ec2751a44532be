#include "art/photo_finish.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "art/parallel.h"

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

// Rounds half away from zero into 0..255 (without a branch: the grain makes
// every pixel's way a toss-up).
int Clamp255(double v) { return int(std::min(std::max(v, 0.0), 255.0) + 0.5); }

}  // namespace

PhotoFinish::PhotoFinish(const Finish& finish, QSize whole, QSize period)
    : finish_(finish), whole_(whole), period_(period.isEmpty() ? whole : period) {
  const int width = period_.width();
  luma_.resize(size_t(width) * size_t(period_.height()));
  tint_.resize(luma_.size());
  ShareOut(period_.height(), [&](int y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = size_t(y) * size_t(width) + size_t(x);
      luma_[i] = Grain(x, y, finish_.seed) * finish_.grain;
      tint_[i] = Grain(x, y, finish_.seed + 101) * finish_.grain * 0.35;
    }
  });
}

void PhotoFinish::Apply(QImage& image, QPoint origin) const {
  image = std::move(image).convertToFormat(QImage::Format_RGB32);
  const double cx = whole_.width() / 2.0, cy = whole_.height() / 2.0;
  const double reach_squared = cx * cx + cy * cy;
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const int width = image.width();
  const int period_width = period_.width();
  ShareOut(image.height(), [&](int row) {
    auto* pixels = reinterpret_cast<QRgb*>(bits + row * stride);
    const int y = origin.y() + row;
    const double dy = y - cy;
    const size_t grain_row = size_t(y % period_.height()) * size_t(period_width);
    int grain_column = origin.x() % period_width;
    for (int column = 0; column < width; ++column) {
      const double dx = origin.x() + column - cx;
      const double light = 1.0 - finish_.vignette * ((dx * dx + dy * dy) / reach_squared);
      const double luma_grain = luma_[grain_row + size_t(grain_column)];
      const double tint = tint_[grain_row + size_t(grain_column)];
      const QRgb p = pixels[column];
      pixels[column] = qRgb(Clamp255(qRed(p) * light + luma_grain + tint), Clamp255(qGreen(p) * light + luma_grain),
                            Clamp255(qBlue(p) * light + luma_grain - tint));
      if (++grain_column == period_width) grain_column = 0;
    }
  });
}

void ApplyPhotoFinish(QImage& image, const Finish& finish) { PhotoFinish(finish, image.size()).Apply(image); }

}  // namespace vorn::art
