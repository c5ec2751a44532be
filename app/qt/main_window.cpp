#include "app/qt/main_window.h"

#include <QCloseEvent>

#include "app/app_title.h"

namespace vorn {

MainWindow::MainWindow(TForm1& form, SchedulerDriver& driver)
    : CanvasWidget(form.Controls().Surface()), form_(form), driver_(driver) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  setFocusPolicy(Qt::StrongFocus);
  before_input = [this] { driver_.Sync(); };
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    driver_.Sync();
    form_.FormActivate();
  }
  CanvasWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  driver_.Sync();
  form_.FormClose();
  event->accept();
}

}  // namespace vorn
