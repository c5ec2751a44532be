// TForm1: the pause, by command, by the window's deactivation, and ended by
// the face's buttons.
#include "app/Unit1.h"

#include "display/pause_mark.h"

namespace vorn {

void TForm1::PauseGame() {
  if (Paused() || !CanPause()) return;
  InputScope input(*this, {PlainLine(Action::Pause)});
  services_.scheduler.Pause();
  sound_.Silenzio();
  paused_by_deactivation_ = false;
  PauseShown();
}

void TForm1::ResumeGame() {
  paused_by_deactivation_ = false;
  if (!Paused()) return;
  InputScope input(*this, {PlainLine(Action::Resume)});
  services_.scheduler.Resume();
  PauseShown();
}

void TForm1::PauseShown() {
  repaints_.Note(
      Rect{kPauseMark.left, kPauseMark.top, kPauseMark.left + kPauseMark.width, kPauseMark.top + kPauseMark.height});
  if (on_pause_changed) on_pause_changed();
}

void TForm1::TogglePause() {
  if (Paused()) {
    ResumeGame();
  } else {
    PauseGame();
  }
}

void TForm1::FormDeactivate() {
  if (face_keys_.AnyDown()) {
    InputScope input(*this, {PlainLine(Action::Deactivate)});
    face_keys_.Forget();
  }
  if (!pause_inactive_ || Paused() || !CanPause()) return;
  PauseGame();
  paused_by_deactivation_ = true;
}

}  // namespace vorn
