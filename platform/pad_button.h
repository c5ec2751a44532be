// PadButton: the buttons of a game controller, named and numbered as SDL's
// game-controller layer names and numbers them (SDL_GameControllerButton,
// "a" .. "dpright"), followed by its two analogue triggers counted as
// buttons ("lefttrigger", "righttrigger"). A controller's own layout is
// mapped onto these positions by whoever reads it (desktop/sdl): "a" is
// always the south face button, "y" the north one, whatever is printed on
// them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorn {

enum class PadButton : uint8_t {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpUp,
  DpDown,
  DpLeft,
  DpRight,
  LeftTrigger,
  RightTrigger,
};

inline constexpr size_t kPadButtonCount = 17;

// The name of each button, in the order of PadButton.
inline constexpr std::array<std::string_view, kPadButtonCount> kPadButtonNames{"a",
                                                                               "b",
                                                                               "x",
                                                                               "y",
                                                                               "back",
                                                                               "guide",
                                                                               "start",
                                                                               "leftstick",
                                                                               "rightstick",
                                                                               "leftshoulder",
                                                                               "rightshoulder",
                                                                               "dpup",
                                                                               "dpdown",
                                                                               "dpleft",
                                                                               "dpright",
                                                                               "lefttrigger",
                                                                               "righttrigger"};

constexpr std::string_view PadButtonName(PadButton button) { return kPadButtonNames[size_t(button)]; }

// An analogue trigger counted as a button goes down past half its travel
// and comes up again below a quarter, so that a trigger resting near the
// middle does not chatter. Travel runs from 0 (let go) to 1 (pressed fully).
inline constexpr double kTriggerDownTravel = 0.5;
inline constexpr double kTriggerUpTravel = 0.25;

// Whether a trigger at `travel` is down, given whether it was.
constexpr bool TriggerDown(bool was_down, double travel) {
  return was_down ? travel >= kTriggerUpTravel : travel > kTriggerDownTravel;
}

// The button named exactly `name` (lower case, as above); none for any other
// text.
constexpr std::optional<PadButton> PadButtonOfName(std::string_view name) {
  for (size_t i = 0; i < kPadButtonCount; ++i) {
    if (kPadButtonNames[i] == name) return PadButton(i);
  }
  return std::nullopt;
}

}  // namespace vorn
