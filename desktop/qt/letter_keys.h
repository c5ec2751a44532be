// Letter keys: the key code a Qt key event stands for, as the move keys test
// it (65 "A" .. 90 "Z"; 0 for any other key), and with the digits, as the
// fixed keys test it.
//
// A letter gives the code of its capital whatever Shift, Caps Lock, Ctrl or
// Alt. With a keyboard layout whose keys carry no Latin letters (Cyrillic,
// Greek...) the physical key decides: the letter at that place on a US
// keyboard, so every layout can play.
#pragma once

#include <QKeyEvent>
#include <cstdint>

namespace vorn {

uint16_t LetterKeyCode(const QKeyEvent& event);

// The key code a Qt key event stands for, as the main window's keys test it
// (platform/key_codes.h): a letter as LetterKeyCode gives it; a digit of the
// top row '0'..'9' (48..57), by the key's place where the layout's key there
// gives no digit (AZERTY) as for letters; a digit of the numeric keypad
// 96 + the digit (96..105), whatever Num Lock (without it the keypad's keys
// arrive as Home, End, the arrows...); 0 for any other key.
uint16_t KeyCode(const QKeyEvent& event);

// The letter (65..90) at a physical key of a US keyboard, from the key's
// evdev number (PC scan code set 1 numbering); 0 for a key without a letter.
uint16_t LetterAtPhysicalKey(uint32_t evdev_code);
// The digit '0'..'9' at a physical key of the top row, likewise; 0 for any
// other key.
uint16_t DigitAtPhysicalKey(uint32_t evdev_code);

}  // namespace vorn
