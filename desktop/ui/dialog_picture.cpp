#include "desktop/ui/dialog_picture.h"

#include "art/dialog_pictures.h"
#include "codecs/picture_file.h"
#include "desktop/qt/pixmap.h"

namespace vorn {

QPixmap DialogPixmap(const std::string& picture_folder, const std::string& name, double ratio) {
  const std::string path = picture_folder + "/" + name + ".jpg";
  if (ratio != 1) {
    Result<Picture> loaded = LoadPictureFile(path);
    if (loaded.ok()) {
      Result<QImage> drawn = art::DialogPictureAt(picture_folder, name, loaded.value(), ratio);
      if (drawn.ok()) {
        QPixmap pixmap = QPixmap::fromImage(drawn.value());
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
      }
    }
  }
  return LoadPixmap(path);
}

}  // namespace vorn
