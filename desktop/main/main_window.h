// MainWindow: the borderless Qt window that shows TForm1.
//
// It paints TForm1's controls and forwards to it the mouse (through the
// canvas), the keys, the activation and deactivation and the close. It shows
// the face as TForm1's view settings say, from its creation on and at once
// whenever they change: the window at the zoom's size (its upper-left corner
// stays), or full screen, the face as large as fits on a black surround;
// leaving full screen puts the window back where it was; the LCD with the
// looks chosen. While a game is paused it shows the "PAUSE" mark (PauseLabel)
// over the face. It holds no logic of its own. TForm1 and the scheduler
// driver must outlive it; `pictures_at` makes the pictures at other scales.
// Closing() is what its close runs before the window goes; the program runs
// it too when it ends as the close does.
#pragma once

#include <functional>

#include "app/Unit1.h"
#include "desktop/main/pause_label.h"
#include "desktop/qt/canvas_widget.h"
#include "desktop/qt/scheduler_driver.h"

namespace vorn {

class MainWindow : public CanvasWidget {
  Q_OBJECT

 public:
  MainWindow(TForm1& form, SchedulerDriver& driver, PicturesAt pictures_at = {});
  ~MainWindow() override;

  // The game brought up to now, then FormClose.
  void Closing();
  const PauseLabel& Mark() const { return pause_mark_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowView();
  void EnterFullScreen();

  TForm1& form_;
  SchedulerDriver& driver_;
  bool full_screen_ = false;
  QPoint windowed_at_;  // where the window stood before full screen
  PauseLabel pause_mark_{this};
};

}  // namespace vorn
