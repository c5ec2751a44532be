#include "art/smooth_scale.h"

#include <QImage>
#include <algorithm>

namespace vorn::art {

namespace {

Picture ScaledPhoto(const Picture& picture, int width, int height) {
  const QImage image(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(), picture.Height(),
                     QImage::Format_RGB32);
  const QImage scaled = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
  std::vector<uint32_t> argb;
  argb.reserve(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
    argb.insert(argb.end(), row, row + width);
  }
  return Picture(width, height, PictureKind::Photo, std::move(argb), picture.Source());
}

// The ink nearest to (x, y) within a pixel's reach, or the key.
uint32_t NearestInk(const Picture& picture, uint32_t key, int x, int y) {
  for (int reach = 0; reach <= 1; ++reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const int sx = std::clamp(x + dx, 0, picture.Width() - 1);
        const int sy = std::clamp(y + dy, 0, picture.Height() - 1);
        if (picture.Pixel(sx, sy) != key) return picture.Pixel(sx, sy);
      }
    }
  }
  return key;
}

Picture ScaledBitmap(const Picture& picture, int width, int height) {
  uint32_t key = 0;
  picture.TransparentColor(key);
  QImage ink(picture.Width(), picture.Height(), QImage::Format_Grayscale8);
  for (int y = 0; y < picture.Height(); ++y) {
    uchar* row = ink.scanLine(y);
    for (int x = 0; x < picture.Width(); ++x) row[x] = picture.Pixel(x, y) == key ? 0 : 255;
  }
  const QImage outline = ink.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  std::vector<uint32_t> argb(size_t(width) * size_t(height), key);
  for (int y = 0; y < height; ++y) {
    const uchar* row = outline.constScanLine(y);
    for (int x = 0; x < width; ++x) {
      if (row[x] < 128) continue;
      argb[size_t(y) * size_t(width) + size_t(x)] =
          NearestInk(picture, key, x * picture.Width() / width, y * picture.Height() / height);
    }
  }
  if (picture.Kind() == PictureKind::Bitmap8) argb[size_t(height - 1) * size_t(width)] = key;
  return Picture(width, height, picture.Kind(), std::move(argb), picture.Source());
}

}  // namespace

Picture SmoothScaled(const Picture& picture, int width, int height) {
  if (picture.Empty() || width <= 0 || height <= 0) return Picture{};
  return picture.Kind() == PictureKind::Photo ? ScaledPhoto(picture, width, height)
                                              : ScaledBitmap(picture, width, height);
}

}  // namespace vorn::art
