#include "desktop/ui/keys_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>

#include "desktop/qt/screen_centre.h"
#include "desktop/ui/fonts.h"
#include "input/key_clash.h"

namespace vorn {
namespace {

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// Each position's list, label and label text; position i is entry i - 1.
struct Position {
  QRect list;
  QRect label;
  const char* text;
};
constexpr std::array<Position, 4> kPositions{{
    {{18, 17, 44, 21}, {71, 20, 55, 14}, "upper-left"},
    {{218, 17, 44, 21}, {157, 20, 57, 14}, "upper-right"},
    {{18, 57, 44, 21}, {71, 60, 55, 14}, "lower-left"},
    {{218, 57, 44, 21}, {157, 60, 57, 14}, "lower-right"},
}};

}  // namespace

TKeysForm::TKeysForm(TForm1& form) : form_(form) {
  setObjectName(QStringLiteral("KeysForm"));
  setWindowTitle(QStringLiteral("Keys settings"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(279, 129);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  // The lists and the button keep the desktop's look (black text on white),
  // not the dialog's black ground.
  QPalette list_palette = QApplication::palette();
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
    list_palette.setColor(role, Qt::white);
  }
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
    list_palette.setColor(role, Qt::black);
  }
  QStringList letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters << QString(QChar(c));
  const std::array<void (TKeysForm::*)(), 4> change{&TKeysForm::CB_1Change, &TKeysForm::CB_2Change,
                                                    &TKeysForm::CB_3Change, &TKeysForm::CB_4Change};
  for (int i = 1; i <= 4; ++i) {
    const QString n = QString::number(i);
    CB_[i] = new QComboBox(this);
    CB_[i]->setObjectName("CB_" + n);
    CB_[i]->setEditable(false);
    CB_[i]->addItems(letters);
    CB_[i]->setFont(Arial(11));
    CB_[i]->setPalette(list_palette);
    CB_[i]->setFocusPolicy(Qt::NoFocus);
    CB_[i]->setGeometry(kPositions[i - 1].list);
    // activated: only a pick by the user, never a selection made here.
    connect(CB_[i], &QComboBox::activated, this, change[i - 1]);

    La_[i] = new QLabel(QString::fromLatin1(kPositions[i - 1].text), this);
    La_[i]->setObjectName("La_" + n);
    La_[i]->setFont(Arial(11));
    La_[i]->setGeometry(kPositions[i - 1].label);
    SetLabelColor(i, kWhite);
  }
  Puls_Accept = new QPushButton(QStringLiteral("- ACCEPT -"), this);
  Puls_Accept->setObjectName(QStringLiteral("Puls_Accept"));
  Puls_Accept->setPalette(QApplication::palette());
  Puls_Accept->setFont(Arial(11, true));
  Puls_Accept->setCursor(Qt::PointingHandCursor);
  Puls_Accept->setFocusPolicy(Qt::NoFocus);
  Puls_Accept->setGeometry(99, 93, 82, 25);
  connect(Puls_Accept, &QPushButton::clicked, this, &TKeysForm::Puls_AcceptClick);

  FormCreate();
}

void TKeysForm::FormCreate() {
  for (int i = 1; i <= 4; ++i) {
    const int32_t k = form_.Keys().KeyIndex[i];
    CB_[i]->setCurrentIndex(k >= 1 && k <= 26 ? int(k - 1) : -1);
  }
}

void TKeysForm::Open() {
  CentreOnScreen();
  show();
  CentreOnScreen();  // again, now that the title bar's size is known
  raise();
  activateWindow();
  form_.Window().SetEnabled(false);
}

void TKeysForm::CentreOnScreen() { move(CentredOverMainWindow(frameGeometry().size())); }

bool TKeysForm::ControllaTasti() {
  const std::array<bool, 5> clashing = ClashingLists(ShownLetters());
  bool result = false;
  for (int i = 1; i <= 4; ++i) {
    SetLabelColor(i, clashing[i] ? kRed : kWhite);
    result = result || clashing[i];
  }
  return result;
}

std::array<int32_t, 5> TKeysForm::ShownLetters() const {
  std::array<int32_t, 5> shown{};
  for (int i = 1; i <= 4; ++i) shown[i] = CB_[i]->currentIndex() + 1;  // -1 (nothing selected) gives 0
  return shown;
}

void TKeysForm::KeysChanged() {
  if (ControllaTasti()) {
    Puls_Accept->setEnabled(false);
  } else {
    Puls_Accept->setEnabled(true);
    for (int i = 1; i <= 4; ++i) SetLabelColor(i, kWhite);
  }
}

void TKeysForm::Puls_AcceptClick() {
  form_.AcceptMoveKeys(ShownLetters());
  form_.Window().SetEnabled(true);
  hide();
}

void TKeysForm::closeEvent(QCloseEvent* event) {
  // Leaving without ACCEPT: back to the accepted letters, no clash shown.
  FormCreate();
  for (int i = 1; i <= 4; ++i) SetLabelColor(i, kWhite);
  Puls_Accept->setEnabled(true);
  event->accept();
  form_.Window().SetEnabled(true);
}

void TKeysForm::SetLabelColor(int i, const QColor& color) {
  QPalette p = La_[i]->palette();
  p.setColor(QPalette::WindowText, color);
  La_[i]->setPalette(p);
}

}  // namespace vorn
