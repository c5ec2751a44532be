#include "desktop/qt/pixmap.h"

#include <QImage>

#include "codecs/picture_file.h"

namespace vorn {

QPixmap LoadPixmap(const std::string& path) {
  const Result<Picture> loaded = LoadPictureFile(path);
  if (!loaded.ok()) return {};
  const Picture& picture = loaded.value();
  const QImage view(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(), picture.Height(),
                    QImage::Format_ARGB32);
  return QPixmap::fromImage(view.copy());
}

}  // namespace vorn
