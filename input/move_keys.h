// MoveKeys: the main window's key handling for the four move keys.
//
// A key code is the code of a capital letter (65 "A" .. 90 "Z"); the front
// end maps its key events to these codes and sends auto-repeat as further
// key-downs only. Every position whose key code matches is handled (a match
// does not stop the scan). The button of a held key shows its pressed look
// in every mode; in Game A or B only the first key-down after all keys were
// released may move the wolf, and only while MoveEnabled. The referenced
// state, segments and key data belong to the main window.
// PositionDown and PositionUp are what a key does for the one position it
// matches; the game controller's buttons (input/pad_buttons.h) use them
// too, so a pad button does exactly what the key of its position does.
#pragma once

#include <cstdint>

#include "display/segments.h"
#include "game/game_state.h"
#include "input/key_data.h"

namespace vorn {

class MoveKeys {
 public:
  MoveKeys(GameState& state, Segments& segments, const KeyData& keys)
      : state_(state), segments_(segments), keys_(keys) {}

  void FormKeyDown(uint16_t key);
  void FormKeyUp(uint16_t key);
  // Position 1..4 goes down or up.
  void PositionDown(int position);
  void PositionUp(int position);
  // Whether PositionDown(position) now would change anything: the button
  // is not already down, or a game runs and no key is held (a key's
  // auto-repeat, mostly, changes nothing).
  bool DownChanges(int position) const;

 private:
  GameState& state_;
  Segments& segments_;
  const KeyData& keys_;
};

// The move button picture of each position 1..4 (index 0 unused).
inline constexpr ControlId kMoveButton[5] = {Im_Base, Puls_NW, Puls_NE, Puls_SW, Puls_SE};

}  // namespace vorn
