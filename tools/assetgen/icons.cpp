#include "tools/assetgen/icons.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <filesystem>
#include <system_error>

#include "art/svg_raster.h"
#include "codecs/little_endian.h"
#include "platform/file_bytes.h"

namespace vorn::assetgen {

Result<bool> WriteIconPngs(const std::string& drawing, const std::string& folder, const std::string& name,
                           const std::vector<int>& sizes) {
  for (int size : sizes) {
    if (size <= 0) return Result<bool>::Fail("icon size " + std::to_string(size) + " is not positive");
    Result<QImage> icon = art::RenderSvg(drawing, QRectF(), QSize(size, size));
    if (!icon.ok()) return Result<bool>::Fail(icon.error());
    const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
    const std::string apps = folder + "/" + dimension + "/apps";
    std::error_code error;
    std::filesystem::create_directories(apps, error);
    const std::string path = apps + "/" + name + ".png";
    if (!icon.value().save(QString::fromStdString(path), "PNG")) return Result<bool>::Fail("cannot write " + path);
  }
  return Result<bool>::Ok(true);
}

Result<bool> WriteIconFile(const std::string& drawing, const std::string& file, const std::vector<int>& sizes) {
  constexpr int kLargest = 256;
  std::vector<QByteArray> pngs;
  for (int size : sizes) {
    if (size <= 0 || size > kLargest) {
      return Result<bool>::Fail("icon size " + std::to_string(size) + " is not between 1 and 256");
    }
    Result<QImage> icon = art::RenderSvg(drawing, QRectF(), QSize(size, size));
    if (!icon.ok()) return Result<bool>::Fail(icon.error());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!icon.value().save(&buffer, "PNG")) return Result<bool>::Fail("cannot encode the icon as PNG");
    pngs.push_back(png);
  }
  // The icon directory (6 bytes), one 16-byte entry per image, the images.
  constexpr uint32_t kHeader = 6, kEntry = 16;
  Bytes out;
  PutLe16(out, 0);  // reserved
  PutLe16(out, 1);  // an icon, not a cursor
  PutLe16(out, uint32_t(pngs.size()));
  uint32_t offset = kHeader + kEntry * uint32_t(pngs.size());
  for (size_t i = 0; i < pngs.size(); ++i) {
    const auto side = uint8_t(sizes[i] == kLargest ? 0 : sizes[i]);  // 0 stands for 256
    out.push_back(side);
    out.push_back(side);
    out.push_back(0);  // no palette
    out.push_back(0);  // reserved
    PutLe16(out, 1);   // colour planes
    PutLe16(out, 32);  // bits per pixel
    PutLe32(out, uint32_t(pngs[i].size()));
    PutLe32(out, offset);
    offset += uint32_t(pngs[i].size());
  }
  for (const QByteArray& png : pngs) out.insert(out.end(), png.begin(), png.end());
  return WriteFileBytes(file, out);
}

}  // namespace vorn::assetgen
