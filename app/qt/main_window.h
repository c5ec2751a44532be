// MainWindow: the borderless Qt window that shows TForm1.
//
// It paints TForm1's controls and forwards to it the mouse (through the
// canvas), the keys, the first activation and the close. It holds no logic
// of its own. TForm1 and the scheduler driver must outlive it.
// Closing() is what its close runs before the window goes; the program runs
// it too when it ends as the close does.
#pragma once

#include <functional>

#include "app/Unit1.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/scheduler_driver.h"

namespace vorn {

class MainWindow : public CanvasWidget {
  Q_OBJECT

 public:
  MainWindow(TForm1& form, SchedulerDriver& driver);

  // The game brought up to now, then FormClose.
  void Closing();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  TForm1& form_;
  SchedulerDriver& driver_;
};

}  // namespace vorn
