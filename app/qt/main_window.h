// MainWindow: the borderless Qt window that shows TForm1.
//
// It paints TForm1's controls and forwards to it the mouse (through the
// canvas), the keys, the activation and deactivation and the close. It holds
// no logic of its own. While a game is paused it shows the "PAUSE" mark
// (PauseMark) over the face. TForm1 and the scheduler driver must outlive it.
// Closing() is what its close runs before the window goes; the program runs
// it too when it ends as the close does.
#pragma once

#include <functional>

#include "app/Unit1.h"
#include "app/qt/pause_mark.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/scheduler_driver.h"

namespace vorn {

class MainWindow : public CanvasWidget {
  Q_OBJECT

 public:
  MainWindow(TForm1& form, SchedulerDriver& driver);
  ~MainWindow() override;

  // The game brought up to now, then FormClose.
  void Closing();
  const PauseMark& Mark() const { return pause_mark_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  TForm1& form_;
  SchedulerDriver& driver_;
  PauseMark pause_mark_{this};
};

}  // namespace vorn
