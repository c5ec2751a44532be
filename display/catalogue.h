// The catalogue of the main window's 75 picture controls, in painting order
// (entry 0 is painted first, at the bottom; entry 74 last, on top).
//
// Each entry fixes a control's name, place and size, the kind of picture it
// holds (the file it loads is named after the control), whether it is visible
// when the window is created, whether it draws white as transparent, and its
// pointer shape and hint. The table is constant data; the controls built from
// it live in MainControls.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/timage.h"

namespace vorn {

// What file a control's picture comes from.
enum class PictureFile {
  None,       // no picture of its own
  Jpeg,       // <name>.jpg, a photograph
  Bitmap1,    // <name>.bmp, two-colour
  Bitmap8,    // <name>.bmp, 8 bits per pixel
  CopyMiss2,  // receives a copy of Im_Miss2's picture at start
};

struct ControlSpec {
  std::string_view name;
  int left, top, width, height;
  PictureFile picture;
  bool visible_at_start;
  bool transparent;
  TCursor cursor;
  std::string_view hint;  // empty: no hint shown
};

// Every control by name, its value being its place in kCatalogue (and in the
// painting order): kCatalogue[Im_WolfW].name == "Im_WolfW". Four to a line,
// so the line number tells the place.
// clang-format off
enum ControlId : size_t {
  Im_Base, Puls_NW, Puls_SW, Puls_NE,
  Puls_SE, Puls_GameA, Puls_GameB, Puls_Time,
  Puls_ACL, Puls_Alarm, Im_Alarm1, Im_Alarm2A,
  Im_Alarm3, Im_TimeAM, Im_TimePM, Im_NumPos1,
  Im_NumPos2, Im_TimePP, Im_NumPos3, Im_NumPos4,
  Im_EnemyNW1, Im_EnemyNW2, Im_EnemyNW3, Im_EnemyNW4,
  Im_EnemyNW5, Im_PosNW, Im_HitW1, Im_HitW2,
  Im_HitE1, Im_HitE2, Im_PosNE, Im_EnemyNE5,
  Im_EnemyNE4, Im_EnemyNE3, Im_EnemyNE2, Im_EnemyNE1,
  Im_Miss1, Im_Miss2, Im_Miss3, Im_EnemySW1,
  Im_EnemySW2, Im_EnemySW3, Im_EnemySW4, Im_EnemySW5,
  Im_PosSW, Im_PosSE, Im_EnemySE5, Im_EnemySE4,
  Im_EnemySE3, Im_EnemySE2, Im_EnemySE1, Im_HitW3,
  Im_HitW4, Im_HitW5, Im_HitW6, Im_HitE3,
  Im_HitE4, Im_HitE5, Im_HitE6, Im_GameA,
  Im_GameB, Im_Num0, Im_Num1, Im_Num2,
  Im_Num3, Im_Num4, Im_Num5, Im_Num6,
  Im_Num7, Im_Num8, Im_Num9, Im_WolfW,
  Im_WolfE, Im_Alarm2B, Im_SchermoTop,
};
// clang-format on

inline constexpr size_t kControlCount = 75;

extern const std::array<ControlSpec, kControlCount> kCatalogue;

// Index of the control with this name in kCatalogue, or kControlCount.
size_t CatalogueIndex(std::string_view name);

}  // namespace vorn
