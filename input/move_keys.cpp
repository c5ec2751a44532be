#include "input/move_keys.h"

namespace vorn {

void MoveKeys::FormKeyDown(uint16_t key) {
  if (key == 0) return;  // 0 is "no key": it never matches a position
  for (int i = 1; i <= 4; ++i) {
    if (key == keys_.KeyCode[i]) PositionDown(i);
  }
}

void MoveKeys::PositionDown(int position) {
  segments_.Control(kMoveButton[position]).SetVisible(false);
  const bool in_game = state_.GameMode == kModeGameA || state_.GameMode == kModeGameB;
  if (in_game && !state_.KeyHeld) {
    state_.KeyHeld = true;
    if (state_.MoveEnabled) {
      state_.WolfPos = position;
      segments_.MostraChar(state_.WolfPos);
    }
  }
}

void MoveKeys::FormKeyUp(uint16_t key) {
  if (key == 0) return;
  for (int i = 1; i <= 4; ++i) {
    if (key == keys_.KeyCode[i]) PositionUp(i);
  }
}

void MoveKeys::PositionUp(int position) {
  segments_.Control(kMoveButton[position]).SetVisible(true);
  state_.KeyHeld = false;
}

}  // namespace vorn
