#include "app/qt/pause_mark.h"

#include <cmath>

#include "ui/fonts.h"

namespace vorn {

namespace {

// Centred under the screen's frame (the LCD spans x 168 to 489 and its
// frame ends at y 320), above the face's lower edge.
constexpr QRect kArea{268, 327, 120, 16};
constexpr QColor kNavy{29, 40, 94};
constexpr int kPixelSize = 12;
constexpr qreal kLetterSpacing = 3;

}  // namespace

PauseMark::PauseMark(QWidget* face) : QLabel(QStringLiteral("PAUSE"), face) {
  setObjectName(QStringLiteral("PauseMark"));
  setAlignment(Qt::AlignCenter);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, kNavy);
  setPalette(palette);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void PauseMark::Place(const FaceView& face) {
  const double scale = face.DeviceScale() / face.DevicePixelRatio();  // window pixels per face pixel
  const double left = face.DeviceLeft() / face.DevicePixelRatio();
  const double top = face.DeviceTop() / face.DevicePixelRatio();
  setGeometry(QRectF(left + kArea.x() * scale, top + kArea.y() * scale, kArea.width() * scale, kArea.height() * scale)
                  .toAlignedRect());
  QFont font = Arial(int(std::lround(kPixelSize * scale)), true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, kLetterSpacing * scale);
  setFont(font);
}

}  // namespace vorn
