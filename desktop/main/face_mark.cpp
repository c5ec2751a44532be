#include "desktop/main/face_mark.h"

#include <cmath>

#include "desktop/ui/fonts.h"

namespace vorn {

FaceMark::FaceMark(QWidget* face, const PauseMarkLook& look, const char* name)
    : QLabel(QString::fromLatin1(look.text.data(), qsizetype(look.text.size())), face), look_(look) {
  setObjectName(QString::fromLatin1(name));
  setAlignment(Qt::AlignCenter);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, QColor(QRgb(look_.rgb)));
  setPalette(palette);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void FaceMark::Place(const FaceView& face) {
  const double scale = face.DeviceScale() / face.DevicePixelRatio();  // window pixels per face pixel
  const double left = face.DeviceLeft() / face.DevicePixelRatio();
  const double top = face.DeviceTop() / face.DevicePixelRatio();
  setGeometry(QRectF(left + look_.left * scale, top + look_.top * scale, look_.width * scale, look_.height * scale)
                  .toAlignedRect());
  QFont font = Arial(int(std::lround(look_.pixel_size * scale)), true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, look_.letter_spacing * scale);
  setFont(font);
}

}  // namespace vorn
