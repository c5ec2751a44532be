#include "app/qt/pause_mark.h"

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
  setGeometry(kArea);
  setAlignment(Qt::AlignCenter);
  QFont font = Arial(kPixelSize, true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, kLetterSpacing);
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, kNavy);
  setPalette(palette);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

}  // namespace vorn
