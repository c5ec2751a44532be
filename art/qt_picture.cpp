#include "art/qt_picture.h"

#include <QPainter>
#include <utility>

namespace vorn::art {

Picture ToPicture(const QImage& image, PictureKind kind, std::string source) {
  QImage flat;
  if (image.hasAlphaChannel()) {
    flat = QImage(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
  } else {
    flat = image.convertToFormat(QImage::Format_RGB32);
  }
  const size_t width = size_t(flat.width());
  std::vector<uint32_t> argb(width * size_t(flat.height()));
  for (int y = 0; y < flat.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
    uint32_t* to = &argb[size_t(y) * width];
    for (size_t x = 0; x < width; ++x) to[x] = row[x] | 0xFF000000u;
  }
  return Picture(flat.width(), flat.height(), kind, std::move(argb), std::move(source));
}

}  // namespace vorn::art
