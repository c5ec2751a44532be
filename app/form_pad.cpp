// TForm1: the game controller's buttons, through the paths of the keys and
// of the mouse.
#include "app/Unit1.h"

namespace vorn {

void TForm1::PadButtonDown(PadButton button) {
  if (!services_.window.IsEnabled()) return;
  PadControlDown(pad_.Press(button));
}

void TForm1::PadButtonUp(PadButton button) { PadControlUp(pad_.Release(button)); }

void TForm1::PadLost() {
  for (PadControl control : pad_.ReleaseAll()) PadControlUp(control);
}

void TForm1::FaceButton(ControlId id, bool down) {
  TImage& control = controls_[id];
  TShiftState held;
  held.left = down;
  const TMouseEvent& handler = down ? control.OnMouseDown : control.OnMouseUp;
  handler(control, TMouseButton::Left, held, 0, 0);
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
