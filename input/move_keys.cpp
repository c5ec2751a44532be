#include "input/move_keys.h"

namespace vorn {

void MoveKeys::FormKeyDown(uint16_t key) {
  if (key == 0) return;  // 0 is "no key": it never matches a position
  for (int i = 1; i <= 4; ++i) {
    if (key != keys_.KeyCode[i]) continue;
    segments_.Control(kMoveButton[i]).SetVisible(false);
    const bool in_game = state_.GameMode == kModeGameA || state_.GameMode == kModeGameB;
    if (in_game && !state_.KeyHeld) {
      state_.KeyHeld = true;
      if (state_.MoveEnabled) {
        state_.WolfPos = i;
        segments_.MostraChar(state_.WolfPos);
      }
    }
  }
}

void MoveKeys::FormKeyUp(uint16_t key) {
  if (key == 0) return;
  for (int i = 1; i <= 4; ++i) {
    if (key != keys_.KeyCode[i]) continue;
    segments_.Control(kMoveButton[i]).SetVisible(true);
    state_.KeyHeld = false;
  }
}

}  // namespace vorn
