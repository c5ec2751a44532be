// The game controller on the handheld: what each pad button does
// (kPadMeaning), and which of the handheld's controls the pad holds down
// (PadHold).
//
// Two buttons may mean one control (the D-pad's up and the left shoulder
// both mean the upper-left position): the control goes down with the first
// of them and comes up with the last, so the handheld sees one press and one
// release, as from one key. PadHold only counts; acting on what it reports
// is the main window's (TForm1::PadButtonDown). Nothing here fails: a
// button that means nothing, a second down without an up or an up without a
// down reports PadControl::None.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "display/catalogue.h"
#include "platform/pad_button.h"

namespace vorn {

// The handheld's controls a pad button can mean. The four move positions
// carry their position numbers (1 NW, 2 NE, 3 SW, 4 SE).
enum class PadControl : uint8_t { None = 0, NW = 1, NE = 2, SW = 3, SE = 4, GameA, GameB, Time, Acl, Pause };

// The position 1..4 of a move control; 0 for any other control.
constexpr int PositionOf(PadControl control) {
  const int n = int(control);
  return n >= 1 && n <= 4 ? n : 0;
}

// The face button a control presses (Puls_GameA, Puls_GameB, Puls_Time,
// Puls_ACL); none for the others.
constexpr std::optional<ControlId> FaceButtonOf(PadControl control) {
  switch (control) {
    case PadControl::GameA:
      return Puls_GameA;
    case PadControl::GameB:
      return Puls_GameB;
    case PadControl::Time:
      return Puls_Time;
    case PadControl::Acl:
      return Puls_ACL;
    default:
      return std::nullopt;
  }
}

// What each button means, in the order of PadButton. The README's
// "Gamepad" table shows this mapping.
inline constexpr std::array<PadControl, kPadButtonCount> kPadMeaning{
    PadControl::SE,     // a: the south face button
    PadControl::None,   // b
    PadControl::Time,   // x: the west face button
    PadControl::NE,     // y: the north face button
    PadControl::GameB,  // back
    PadControl::Pause,  // guide
    PadControl::GameA,  // start
    PadControl::None,   // leftstick
    PadControl::Acl,    // rightstick: a deliberate press, ACL ends the game
    PadControl::NW,     // leftshoulder
    PadControl::NE,     // rightshoulder
    PadControl::NW,     // dpup
    PadControl::SW,     // dpdown
    PadControl::None,   // dpleft
    PadControl::None,   // dpright
    PadControl::SW,     // lefttrigger
    PadControl::SE,     // righttrigger
};

constexpr PadControl MeaningOf(PadButton button) { return kPadMeaning[size_t(button)]; }

class PadHold {
 public:
  // The control that goes down with this button: its meaning when no other
  // button of the same meaning is down, else None.
  PadControl Press(PadButton button);
  // The control that comes up with this button: its meaning when it was
  // down and no other button of the same meaning still is, else None.
  PadControl Release(PadButton button);
  // Lets every button go (the controller is gone): the controls that come
  // up, each once, in the order of their buttons.
  std::vector<PadControl> ReleaseAll();
  // Whether the button is held down.
  bool Down(PadButton button) const { return down_[size_t(button)]; }

 private:
  bool AnyDown(PadControl control) const;

  std::array<bool, kPadButtonCount> down_{};
};

}  // namespace vorn
