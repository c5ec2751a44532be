#include "app/qt/main_window.h"

#include <QCloseEvent>

#include "app/app_title.h"
#include "platform/qt/letter_keys.h"

namespace vorn {

MainWindow::MainWindow(TForm1& form, SchedulerDriver& driver)
    : CanvasWidget(form.Controls().Surface()), form_(form), driver_(driver) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  setFocusPolicy(Qt::StrongFocus);
  before_input = [this] { driver_.Sync(); };
  form_.on_pause_changed = [this] { pause_mark_.setVisible(form_.Paused()); };
}

MainWindow::~MainWindow() { form_.on_pause_changed = nullptr; }

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    driver_.Sync();
    if (isActiveWindow()) {
      form_.FormActivate();
    } else {
      form_.FormDeactivate();
    }
  }
  CanvasWidget::changeEvent(event);
}

void MainWindow::Closing() {
  driver_.Sync();
  form_.FormClose();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  Closing();
  event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Auto-repeat arrives as further key-downs, which is what the keys expect.
  const uint16_t code = LetterKeyCode(*event);
  if (code == 0) {
    CanvasWidget::keyPressEvent(event);
    return;
  }
  driver_.Sync();
  form_.FormKeyDown(code);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  // On X11 auto-repeat also sends a release before each repeated press; the
  // key is still held, so that release must not reach the key-up handler.
  const uint16_t code = LetterKeyCode(*event);
  if (code == 0 || event->isAutoRepeat()) {
    CanvasWidget::keyReleaseEvent(event);
    return;
  }
  driver_.Sync();
  form_.FormKeyUp(code);
}

}  // namespace vorn
