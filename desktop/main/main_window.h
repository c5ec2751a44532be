// MainWindow: the borderless Qt window that shows TForm1.
//
// It paints TForm1's controls and forwards to it the mouse (through the
// canvas), the keys, the activation and deactivation and the close. It shows
// the face as TForm1's view settings say, from its creation on and at once
// whenever they change: the window at the zoom's size, or the largest that
// fits in its screen's usable area (a shown window keeps its centre and is
// kept inside that area, platform/window_place.h), or full screen, the face
// as large as fits on a black surround; leaving full screen puts back the
// window's place and every window state that full screen changed; the LCD
// with the looks chosen. It waits hidden until ShowAt; from then on the
// place where a move of the window ends, and its place at the close, are
// stored in the view settings (its windowed place when in full screen).
// While a game is paused it shows the "PAUSE" mark over the face, and while
// a replay is watched the "REPLAY" mark with its speed (FaceMark). Windowed, the window has the case's rounded shape
// (render/face_outline.h), its corners left to the desktop. It holds no
// logic of its own. TForm1 and the scheduler driver must outlive it;
// `pictures_at` makes the pictures at other scales.
// Closing() is what its close runs before the window goes; the program runs
// it too when it ends as the close does.
#pragma once

#include <QTimer>
#include <functional>
#include <optional>

#include "app/Unit1.h"
#include "desktop/main/face_mark.h"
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
  const FaceMark& Mark() const { return pause_mark_; }
  const FaceMark& ReplayMark() const { return replay_mark_; }
  // Moves the window's upper-left corner to `corner`, shows it and makes it
  // the active window.
  void ShowAt(QPoint corner);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowView();
  void EnterFullScreen();
  void StorePlace();

  TForm1& form_;
  SchedulerDriver& driver_;
  bool full_screen_ = false;
  QPoint windowed_at_;                // where the window stood before full screen
  Qt::WindowStates windowed_states_;  // its states before full screen
  QTimer move_end_;                   // a move ends when the window stays still this long
  std::optional<QPoint> settled_at_;  // where it opened or was last stored; none while it waits
  FaceMark pause_mark_{this, kPauseMark, "PauseMark"};
  FaceMark replay_mark_{this, kReplayMark, "ReplayMark"};
};

}  // namespace vorn
