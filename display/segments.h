// Segments: the groups through which the game addresses the LCD segments,
// and the three whole-display operations.
//
// The groups refer to controls of MainControls and own nothing; Bind must be
// called once before any operation. Indices are as the game counts them:
// lanes and positions 1..4 (NW, NE, SW, SE), steps 1..5 (top to foot),
// sides 1..2 (west, east), figures 1..6, digits 0..9; index 0 of the 1-based
// groups is unused and null. A segment is lit by showing its control and put
// out by hiding it; the digit positions stay visible and receive a glyph
// copy or the empty picture.
#pragma once

#include <array>

#include "display/main_controls.h"

namespace vorn {

class Segments {
 public:
  void Bind(MainControls& controls);

  std::array<TImage*, 5> NumPos{};                   // [1..4] left to right
  std::array<TImage*, 10> NumImg{};                  // [0..9] digit glyph sources
  std::array<TImage*, 5> AlarmImg{};                 // [1..4] hen, raised wing, bell, lowered wing
  std::array<TImage*, 4> MissImg{};                  // [1..3] right to left
  std::array<std::array<TImage*, 6>, 5> EnemyImg{};  // [lane 1..4][step 1..5]
  std::array<TImage*, 5> PosImg{};                   // [1..4] basket positions
  std::array<std::array<TImage*, 7>, 3> HitImg{};    // [side 1..2][figure 1..6]

  // Lights every segment but PM; the readout shows AM 12:00.
  void RiempiSchermo();
  // Puts every segment out; the digit positions show nothing.
  void SvuotaSchermo();
  // Shows the wolf and its basket at position n (1..4), or neither for 0.
  void MostraChar(int n);

  // Shows digit d (0..9) in a digit position, or blanks it.
  void ShowDigit(int position, int d);
  void BlankDigit(int position);

  // A control addressed by name (the segments no group holds: the wolves,
  // AM, PM, the colon, the game labels; and the face's buttons).
  TImage& Control(ControlId id) { return (*controls_)[id]; }

 private:
  MainControls* controls_ = nullptr;
};

}  // namespace vorn
