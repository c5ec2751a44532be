#include "desktop/ui/fonts.h"

namespace vorn {

QFont Arial(int pixel_size, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

}  // namespace vorn
