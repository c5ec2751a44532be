// Letter keys: the key code a Qt key event stands for, as the move keys test
// it (65 "A" .. 90 "Z"; 0 for any other key).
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

// The letter (65..90) at a physical key of a US keyboard, from the key's
// evdev number (PC scan code set 1 numbering); 0 for a key without a letter.
uint16_t LetterAtPhysicalKey(uint32_t evdev_code);

}  // namespace vorn
