#include "desktop/ui/about_form.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <array>

#include "desktop/qt/screen_centre.h"
#include "desktop/ui/dialog_picture.h"
#include "desktop/ui/fonts.h"

namespace vorn {
namespace {

struct AboutLabel {
  const char* name;
  int left, top, width;
  const char* text;
};

// The captions (silver) and the author's data (white, bold, right-aligned,
// all ending at x = 261), line by line.
constexpr std::array<AboutLabel, 5> kCaptions{{
    {"La_Name1", 13, 104, 67, "My real name:"},
    {"La_Place1", 13, 128, 81, "My birthplace:"},
    {"La_Date1", 13, 152, 89, "My birth date:"},
    {"La_Occupation1", 13, 176, 120, "My current occupation:"},
    {"La_Hobby1", 13, 200, 50, "My hobby:"},
}};
constexpr std::array<AboutLabel, 5> kValues{{
    {"La_Name2", 152, 104, 109, "Tarvelle Orbanta"},
    {"La_Place2", 160, 128, 101, "Vornhaven"},
    {"La_Date2", 160, 152, 101, "14 March 1971"},
    {"La_Occupation2", 136, 176, 125, "LCD game tinkerer"},
    {"La_Hobby2", 168, 200, 93, "Pixel art"},
}};
constexpr int kLabelHeight = 14;

QLabel* MakeLabel(QWidget* parent, const AboutLabel& label_def, const QColor& color, bool bold) {
  auto* label = new QLabel(QString::fromUtf8(label_def.text), parent);
  label->setObjectName(QString::fromLatin1(label_def.name));
  label->setGeometry(label_def.left, label_def.top, label_def.width, kLabelHeight);
  label->setFont(Arial(11, bold));
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
  // Like a label sized to its text, never cut: a wider face grows the label
  // away from its aligned edge (a right-aligned one keeps its right edge).
  const int needed = label->sizeHint().width();
  if (needed > label_def.width) {
    const int right = label_def.left + label_def.width;
    label->setGeometry(bold ? right - needed : label_def.left, label_def.top, needed, kLabelHeight);
  }
  return label;
}

}  // namespace

TAboutForm::TAboutForm(const std::string& picture_folder) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(QStringLiteral("About the author..."));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(275, 224);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel_Foto"));
  bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  bevel->setGeometry(9, 9, 256, 84);
  auto* foto = new QLabel(this);
  foto->setObjectName(QStringLiteral("Im_Foto"));
  foto->setGeometry(9, 9, 252, 84);
  foto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  foto->setPixmap(DialogPixmap(picture_folder, "Im_Foto", devicePixelRatioF()));

  const QColor silver(192, 192, 192);
  for (const AboutLabel& label_def : kCaptions) MakeLabel(this, label_def, silver, false);
  for (const AboutLabel& label_def : kValues) {
    MakeLabel(this, label_def, Qt::white, true)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

void TAboutForm::ShowAbout() {
  // Where the user last left it, or the first time over the main window.
  const bool first = !testAttribute(Qt::WA_Moved);
  if (first) move(CentredOverMainWindow(frameGeometry().size()));
  show();
  if (first) move(CentredOverMainWindow(frameGeometry().size()));  // again, now that the title bar's size is known
  raise();
  activateWindow();
}

}  // namespace vorn
