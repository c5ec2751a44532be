// TForm1: the game controller's buttons, through the paths of the keys and
// of the mouse.
#include "app/Unit1.h"

namespace vorn {

namespace {

// The line of a pad button that means something; none for the others.
std::vector<Command> PadLines(PadButton button, bool down) {
  if (MeaningOf(button) == PadControl::None) return {};
  return {PadLine(button, down)};
}

}  // namespace

void TForm1::PadButtonDown(PadButton button) {
  if (!services_.window.IsEnabled() || WatchTakesPad(button, true)) return;
  InputScope input(*this, PadLines(button, true));
  PadControlDown(pad_.Press(button));
}

void TForm1::PadButtonUp(PadButton button) {
  if (WatchTakesPad(button, false)) return;
  InputScope input(*this, PadLines(button, false));
  PadControlUp(pad_.Release(button));
}

void TForm1::PadLost() {
  swallowed_pad_.clear();
  // While a replay plays the buttons held are its own.
  if (watch_) return;
  std::vector<Command> released;
  for (size_t i = 0; i < kPadButtonCount; ++i) {
    if (pad_.Down(PadButton(i))) released.push_back(PadLine(PadButton(i), false));
  }
  InputScope input(*this, released);
  for (PadControl control : pad_.ReleaseAll()) PadControlUp(control);
}

void TForm1::PadControlDown(PadControl control) {
  if (control == PadControl::Pause) {
    TogglePause();
  } else if (const int position = PositionOf(control); position != 0) {
    if (!Paused()) move_keys_.PositionDown(position);
  } else if (const std::optional<ControlId> face = FaceButtonOf(control)) {
    FaceButton(*face, true);
  }
}

void TForm1::PadControlUp(PadControl control) {
  if (const int position = PositionOf(control); position != 0) {
    move_keys_.PositionUp(position);
  } else if (const std::optional<ControlId> face = FaceButtonOf(control)) {
    FaceButton(*face, false);
  }
}

}  // namespace vorn
