#include "desktop/ui/splash_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QMouseEvent>
#include <utility>

#include "app/app_title.h"
#include "app/messages.h"
#include "app/sound_mode.h"
#include "desktop/qt/qt_desktop.h"
#include "desktop/ui/dialog_picture.h"
#include "desktop/ui/fonts.h"

namespace vorn {

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, const QFont& font, const char* colour,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setFont(font);
  label->setAlignment(alignment);
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
  return label;
}

// A label that reports a click of the left button.
class LinkLabel : public QLabel {
 public:
  LinkLabel(const QString& text, QWidget* parent, std::function<void()> clicked)
      : QLabel(text, parent), clicked_(std::move(clicked)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) clicked_();
  }

 private:
  std::function<void()> clicked_;
};

// A link label whose text is exactly its target, aqua and underlined.
void MakeLink(QWidget* parent, const QString& target, QRect place, std::function<void()> clicked) {
  auto* label = new LinkLabel(target, parent, std::move(clicked));
  label->setGeometry(place);
  QFont font = Arial(12);
  font.setUnderline(true);
  label->setFont(font);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setStyleSheet(QStringLiteral("color: #00FFFF; background: transparent;"));
  label->setCursor(Qt::PointingHandCursor);
}

}  // namespace

TSplashForm::TSplashForm(TForm1& form, const QString& picture_folder) : QWidget(nullptr), form_(form) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("About Vorn..."));
  setFixedSize(255, 329);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);

  MakeLabel(this, QString::fromUtf8(kApplicationTitle), {26, 16, 204, 15}, Arial(12, true), "white",
            Qt::AlignHCenter | Qt::AlignTop);
  MakeLabel(this, QStringLiteral("Version ") + QString::fromUtf8(kVersion), {26, 32, 204, 15}, Arial(12, true), "white",
            Qt::AlignHCenter | Qt::AlignTop);
  auto* piccina = new QLabel(this);
  piccina->setObjectName(QStringLiteral("Im_Piccina"));
  piccina->setGeometry(23, 56, 209, 113);
  piccina->setPixmap(DialogPixmap(picture_folder.toStdString(), "Im_Piccina", devicePixelRatioF()));
  MakeLabel(this, QStringLiteral("Released by Tarvelle Works - December 2026"), {3, 181, 250, 14}, Arial(11), "white",
            Qt::AlignHCenter | Qt::AlignTop);
  MakeLink(this, QString::fromUtf8(kWebSite), {26, 205, 204, 15}, [this] { La_HttpClick(); });
  MakeLink(this, QString::fromUtf8(kContactMail), {16, 229, 225, 15}, [this] { La_EmailClick(); });
  MakeLabel(this, QStringLiteral("Select sound mode:"), {26, 261, 100, 14}, Arial(11), "white",
            Qt::AlignLeft | Qt::AlignTop);

  cb_sound_ = new QComboBox(this);
  cb_sound_->setObjectName(QStringLiteral("CB_Sound"));
  cb_sound_->setGeometry(133, 258, 97, 21);
  cb_sound_->setFont(Arial(11));
  for (const SoundMode& mode : kSoundModes) cb_sound_->addItem(QString::fromLatin1(mode.caption));
  cb_sound_->setFocusPolicy(Qt::NoFocus);
  connect(cb_sound_, &QComboBox::activated, this, [this] { CB_SoundChange(); });

  puls_play_ = new QPushButton(QStringLiteral("- PLAY -"), this);
  puls_play_->setObjectName(QStringLiteral("Puls_Play"));
  puls_play_->setGeometry(95, 294, 65, 25);
  puls_play_->setFont(Arial(11, true));
  puls_play_->setCursor(Qt::PointingHandCursor);
  puls_play_->setFocusPolicy(Qt::NoFocus);
  connect(puls_play_, &QPushButton::clicked, this, [this] { Puls_PlayClick(); });

  quit = [](int status) { QCoreApplication::exit(status); };
  FormCreate();
}

void TSplashForm::FormCreate() {
  const int32_t mode = form_.StoredSoundMode();
  // A mode outside the three items selects nothing.
  cb_sound_->setCurrentIndex(mode >= 0 && mode < cb_sound_->count() ? int(mode) : -1);
  if (cb_sound_->currentText().isEmpty()) puls_play_->setEnabled(false);
}

void TSplashForm::CB_SoundChange() {
  if (!cb_sound_->currentText().isEmpty()) puls_play_->setEnabled(true);
}

void TSplashForm::La_HttpClick() { OpenLink(QString::fromUtf8(kWebSite)); }

void TSplashForm::La_EmailClick() { OpenLink(QString::fromUtf8(kContactMail)); }

void TSplashForm::Puls_PlayClick() {
  if (!form_.ChooseSoundMode(cb_sound_->currentText().toStdString())) {
    ShowMessage(MessageKind::Error, QString::fromUtf8(kSoundMissingText));
    form_.ForgetSoundMode();
    played_ = true;
    quit(kSoundMissingStatus);
    return;
  }
  played_ = true;
  hide();
  if (form_.TakeFirstRun()) {
    Beep();
    ShowMessage(MessageKind::Custom, QString::fromUtf8(kFirstRunText));
  }
  if (show_main_window) show_main_window();
}

void TSplashForm::closeEvent(QCloseEvent* event) {
  // There is no close button; a desktop that closes the window anyway before
  // PLAY would leave nothing on the screen, so the program ends.
  event->accept();
  if (!played_) quit(0);
}

}  // namespace vorn
