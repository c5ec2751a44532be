// The key codes the front ends give the main window's keys (TForm1's
// FormKeyDown and FormKeyUp), Windows' virtual-key codes: a capital letter
// 65 "A" .. 90 "Z", a digit of the top row 48 "0" .. 57 "9", a digit of the
// numeric keypad 96 + the digit (96 .. 105) whatever Num Lock; 0 is no key.
// A front end maps its key events to these codes and knows nothing of what
// they mean: the move keys (input/move_keys.h) and the fixed keys
// (input/fixed_keys.h) say that.
#pragma once

#include <cstdint>

namespace vorn {

inline constexpr uint16_t kLetterKeyA = 'A';
inline constexpr uint16_t kTopRowDigit0 = '0';
inline constexpr uint16_t kKeypadDigit0 = 96;

}  // namespace vorn
