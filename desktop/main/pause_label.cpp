/*
 * Text and colour are set once here from kPauseMark, while whatever depends on zoom is worked out
 * afresh by Place(), which must be called again when the face moves or changes scale.
 */
#include "desktop/main/pause_label.h"

#include <cmath>

#include "desktop/ui/fonts.h"
#include "display/pause_mark.h"

namespace vorn {

PauseLabel::PauseLabel(QWidget* face)
    : QLabel(QString::fromLatin1(kPauseMark.text.data(), qsizetype(kPauseMark.text.size())), face) {
  setObjectName(QStringLiteral("PauseMark"));
  setAlignment(Qt::AlignCenter);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, QColor(QRgb(kPauseMark.rgb)));
  setPalette(palette);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void PauseLabel::Place(const FaceView& face) {
  // A device scale of 3 at a pixel ratio of 1.5 gives 2, so a mark 10 face pixels wide takes 20
  // window pixels.
  const double scale = face.DeviceScale() / face.DevicePixelRatio();  // window pixels per face pixel
  const double left = face.DeviceLeft() / face.DevicePixelRatio();
  const double top = face.DeviceTop() / face.DevicePixelRatio();
  const PauseMarkLook& mark = kPauseMark;
  // Rounding outwards to whole pixels keeps the fractional edges inside the label.
  setGeometry(QRectF(left + mark.left * scale, top + mark.top * scale, mark.width * scale, mark.height * scale)
                  .toAlignedRect());
  QFont font = Arial(int(std::lround(mark.pixel_size * scale)), true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, mark.letter_spacing * scale);
  setFont(font);
}

}  // namespace vorn
