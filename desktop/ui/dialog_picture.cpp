#include "desktop/ui/dialog_picture.h"

#include "art/dialog_pictures.h"
#include "codecs/picture_file.h"
#include "desktop/qt/pixmap.h"
#include "platform/report.h"

namespace vorn {

QPixmap DialogPixmap(const std::string& picture_folder, const std::string& name, double ratio) {
  const Result<Picture> loaded = LoadPictureFile(picture_folder + "/" + name + ".jpg");
  if (!loaded.ok()) {
    ReportProblem(loaded.error());
    return {};
  }
  if (ratio != 1) {
    Result<QImage> drawn = art::DialogPictureAt(picture_folder, name, loaded.value(), ratio);
    if (drawn.ok()) {
      QPixmap pixmap = QPixmap::fromImage(drawn.value());
      pixmap.setDevicePixelRatio(ratio);
      return pixmap;
    }
  }
  return PicturePixmap(loaded.value());
}

}  // namespace vorn
