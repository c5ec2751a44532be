#include "tools/assetgen/icons.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <filesystem>
#include <system_error>

#include "art/svg_raster.h"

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

}  // namespace vorn::assetgen
