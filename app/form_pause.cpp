// TForm1: the pause, by command, by the window's deactivation, and ended by
// the face's buttons.
#include "app/Unit1.h"

#include "display/pause_mark.h"

namespace vorn {

void TForm1::PauseGame() {
  // The game's own pause (a watched replay's pause is the viewer's).
  if (Paused() || !state_.Playing) return;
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
  if (watch_) {
    ToggleWatchPause();
  } else if (Paused()) {
    ResumeGame();
  } else {
    PauseGame();
  }
}

void TForm1::FormDeactivate() {
  // The keys held go up elsewhere: a key that ended watching is waited for
  // no longer.
  swallowed_keys_.clear();
  if (watch_) {
    WatchDeactivated();
    return;
  }
  if (face_keys_.AnyDown()) {
    InputScope input(*this, {PlainLine(Action::Deactivate)});
    face_keys_.Forget();
  }
  if (!pause_inactive_ || Paused() || !CanPause()) return;
  PauseGame();
  paused_by_deactivation_ = true;
}

}  // namespace vorn
