#include "tools/assetgen/qt_picture.h"

#include <QPainter>

#include "platform/bmp.h"
#include "platform/file_bytes.h"
#include "platform/jpeg.h"

namespace vorn::assetgen {

Picture ToPicture(const QImage& image, PictureKind kind) {
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  {
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
  }
  std::vector<uint32_t> argb;
  argb.reserve(size_t(flat.width()) * size_t(flat.height()));
  for (int y = 0; y < flat.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
    for (int x = 0; x < flat.width(); ++x) argb.push_back(row[x] | 0xFF000000u);
  }
  return Picture(flat.width(), flat.height(), kind, std::move(argb));
}

Result<bool> WritePicture(const Picture& picture, const std::string& path, int jpeg_quality) {
  Result<Bytes> bytes = Result<Bytes>::Fail("no file format for this picture kind");
  switch (picture.Kind()) {
    case PictureKind::Photo:
      bytes = EncodeJpeg(picture, jpeg_quality);
      break;
    case PictureKind::Bitmap1:
      bytes = EncodeBmp(picture, BmpDepth::One);
      break;
    case PictureKind::Bitmap8:
      bytes = EncodeBmp(picture, BmpDepth::Eight);
      break;
    case PictureKind::None:
      break;
  }
  if (!bytes.ok()) return Result<bool>::Fail(path + ": " + bytes.error());
  return WriteFileBytes(path, bytes.value());
}

}  // namespace vorn::assetgen
