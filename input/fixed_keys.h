// The fixed keys: keys of the main window beside the four move keys, which
// the keys dialog neither lists nor changes. The top row's 1, 2 and 3 press
// GAME A, GAME B and TIME as the left mouse button does; the numeric
// keypad's 7, 1, 9 and 3, laid out as the four ramps, are the positions
// NW, SW, NE and SE.
//
// Keys are by the codes of platform/key_codes.h, which the front ends give
// knowing nothing of what a key means; kFixedKeys is the one table of that.
// No stored move key can be a fixed key (a move key is a letter).
//
// FaceKeyHold counts which face button keys are down, so that the key's
// auto-repeat (further key-downs while held) presses nothing again. Acting
// on what it reports is the main window's (TForm1::FormKeyDown). Nothing
// here fails: a key that is no face button key, a second down or an up
// without a down reports false.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "input/pad_buttons.h"
#include "platform/key_codes.h"

namespace vorn {

struct FixedKey {
  uint16_t code;
  PadControl control;
};

inline constexpr std::array<FixedKey, 7> kFixedKeys{{
    {kTopRowDigit0 + 1, PadControl::GameA},
    {kTopRowDigit0 + 2, PadControl::GameB},
    {kTopRowDigit0 + 3, PadControl::Time},
    {kKeypadDigit0 + 7, PadControl::NW},
    {kKeypadDigit0 + 9, PadControl::NE},
    {kKeypadDigit0 + 1, PadControl::SW},
    {kKeypadDigit0 + 3, PadControl::SE},
}};

// What the key of `code` presses; None for any key not in kFixedKeys.
constexpr PadControl FixedKeyControl(uint16_t code) {
  for (const FixedKey& key : kFixedKeys) {
    if (key.code == code) return key.control;
  }
  return PadControl::None;
}

// The keypad's key of position 1..4 (its place in kFixedKeys); 0 for any
// other number.
constexpr uint16_t PositionKey(int position) {
  for (const FixedKey& key : kFixedKeys) {
    if (position != 0 && PositionOf(key.control) == position) return key.code;
  }
  return 0;
}

class FaceKeyHold {
 public:
  // True when the key of `code` presses a face button and was not down.
  bool Press(uint16_t code);
  // True when the key of `code` presses a face button and was down.
  bool Release(uint16_t code);
  // Whether the key of `code` is a face button key held down.
  bool Down(uint16_t code) const;
  bool AnyDown() const;
  // Every key counts as up, without a release (the window lost the
  // keyboard, and the releases of keys held then go elsewhere).
  void Forget() { down_ = {}; }

 private:
  std::array<bool, kFixedKeys.size()> down_{};
};

}  // namespace vorn
