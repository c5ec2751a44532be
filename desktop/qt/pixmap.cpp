#include "desktop/qt/pixmap.h"

#include <QImage>

namespace vorn {

QPixmap PicturePixmap(const Picture& picture) {
  if (picture.Empty()) return {};
  const QImage view(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(), picture.Height(),
                    QImage::Format_ARGB32);
  return QPixmap::fromImage(view.copy());
}

}  // namespace vorn
