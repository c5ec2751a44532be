// The "PAUSE" printed on the handheld's face while a game is paused: small
// bold capitals in the navy of the screen's frame, letter-spaced, on the bare
// face below the screen, clear of every LCD segment and button. The front
// ends print it; this says what, where and how, in face pixels.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorn {

struct PauseMarkLook {
  std::string_view text;
  // The rectangle the text is centred in.
  int left, top, width, height;
  uint32_t rgb;           // 0xRRGGBB
  int pixel_size;         // of the bold letters
  double letter_spacing;  // added after each letter
};

// Centred under the screen's frame (the LCD spans x 168 to 489 and its frame
// ends at y 320), above the face's lower edge.
inline constexpr PauseMarkLook kPauseMark{"PAUSE", 268, 327, 120, 16, 0x1D285E, 12, 3};

}  // namespace vorn
