// The marks printed on the handheld's face: "PAUSE" while a game is paused,
// "REPLAY" while a replay is watched in the window. Small bold capitals in
// the navy of the screen's frame, letter-spaced, on the bare face below the
// screen, clear of every LCD segment and button, one above the other so
// that both can show at once. The front ends print them; this says what,
// where and how, in face pixels.
#pragma once

#include <cstdint>
#include <string>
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
// Below the PAUSE mark, on the same centre, wide enough for its speed.
inline constexpr PauseMarkLook kReplayMark{"REPLAY", 248, 347, 160, 16, 0x1D285E, 12, 3};

// A replay's speed (replay/replay_pace.h) as the menus and the mark write
// it: "2x".
inline std::string ReplaySpeedCaption(int speed) { return std::to_string(speed) + "x"; }

// What the REPLAY mark says at a speed: "REPLAY" at the replay's own speed,
// "REPLAY 2x" at twice that, and so on.
inline std::string ReplayMarkText(int speed) {
  std::string text(kReplayMark.text);
  if (speed == 1) return text;
  // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) of " " + a
  // number's text.
  text += ' ';
  text += ReplaySpeedCaption(speed);
  return text;
}

}  // namespace vorn
