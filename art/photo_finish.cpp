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

// Rounds half up into 0..255: the same as rounding the value already held
// to 0..255, for any value a pixel can take. Without a branch (the grain
// makes every pixel's way a toss-up), and in a form the compiler turns into
// vector code.
int Clamp255(double v) { return std::clamp(int(v + 0.5), 0, 255); }

// The pixels of a row are finished in runs of at most this many, each run's
// light worked out first: short loops without a branch, which the compiler
// turns into vector code.
constexpr int kRun = 256;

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

void PhotoFinish::FinishRows(const QImage& image, QPoint origin, uint32_t* to, qsizetype to_stride) const {
  const double cx = whole_.width() / 2.0, cy = whole_.height() / 2.0;
  const double reach_squared = cx * cx + cy * cy;
  const double vignette = finish_.vignette;
  const int width = image.width();
  const int period_width = period_.width();
  ShareOut(image.height(), [&](int row) {
    const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    uint32_t* out = to + row * to_stride;
    const int y = origin.y() + row;
    const double dy = y - cy;
    const double dy_squared = dy * dy;
    const double* luma_row = &luma_[size_t(y % period_.height()) * size_t(period_width)];
    const double* tint_row = &tint_[size_t(y % period_.height()) * size_t(period_width)];
    int grain_column = origin.x() % period_width;
    for (int first = 0; first < width;) {
      // A run stops where the grain starts over.
      const int count = std::min({kRun, width - first, period_width - grain_column});
      double light[kRun];
      for (int i = 0; i < count; ++i) {
        const double dx = (origin.x() + first + i) - cx;
        light[i] = 1.0 - vignette * ((dx * dx + dy_squared) / reach_squared);
      }
      const double* luma = luma_row + grain_column;
      const double* tint = tint_row + grain_column;
      for (int i = 0; i < count; ++i) {
        const QRgb p = from[first + i];
        out[first + i] =
            qRgb(Clamp255(qRed(p) * light[i] + luma[i] + tint[i]), Clamp255(qGreen(p) * light[i] + luma[i]),
                 Clamp255(qBlue(p) * light[i] + luma[i] - tint[i]));
      }
      first += count;
      grain_column = (grain_column + count) % period_width;
    }
  });
}

void PhotoFinish::Apply(QImage& image, QPoint origin) const {
  image = std::move(image).convertToFormat(QImage::Format_RGB32);
  FinishRows(image, origin, reinterpret_cast<uint32_t*>(image.bits()), image.bytesPerLine() / 4);
}

std::vector<uint32_t> PhotoFinish::Finished(const QImage& image, QPoint origin) const {
  std::vector<uint32_t> pixels(size_t(image.width()) * size_t(image.height()));
  FinishRows(image, origin, pixels.data(), image.width());
  return pixels;
}

void ApplyPhotoFinish(QImage& image, const Finish& finish) { PhotoFinish(finish, image.size()).Apply(image); }

}  // namespace vorn::art
