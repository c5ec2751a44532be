#include "input/move_keys.h"

namespace vorn {

void MoveKeys::FormKeyDown(uint16_t key) {
  for (int i = 1; i <= 4; ++i) {
    if (keys_.Moves(i, key)) PositionDown(i);
  }
}

namespace {

bool InGame(const GameState& state) { return state.GameMode == kModeGameA || state.GameMode == kModeGameB; }

}  // namespace

bool MoveKeys::DownChanges(int position) const {
  return segments_.Control(kMoveButton[position]).Visible() || (InGame(state_) && !state_.KeyHeld);
}

void MoveKeys::PositionDown(int position) {
  segments_.Control(kMoveButton[position]).SetVisible(false);
  if (InGame(state_) && !state_.KeyHeld) {
    state_.KeyHeld = true;
    if (state_.MoveEnabled) {
      state_.WolfPos = position;
      segments_.MostraChar(state_.WolfPos);
    }
  }
}

void MoveKeys::FormKeyUp(uint16_t key) {
  for (int i = 1; i <= 4; ++i) {
    if (keys_.Moves(i, key)) PositionUp(i);
  }
}

void MoveKeys::PositionUp(int position) {
  segments_.Control(kMoveButton[position]).SetVisible(true);
  state_.KeyHeld = false;
}

}  // namespace vorn
