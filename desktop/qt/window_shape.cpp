#include "desktop/qt/window_shape.h"

#include <QRegion>

namespace vorn {

void ShapeWindow(QWidget& window, const std::vector<Rect>& outline) {
  if (outline.empty()) {
    if (!window.mask().isEmpty()) window.clearMask();
    return;
  }
  QRegion shape;
  for (const Rect& band : outline) shape += QRect(band.left, band.top, band.Width(), band.Height());
  if (shape != window.mask()) window.setMask(shape);
}

}  // namespace vorn
