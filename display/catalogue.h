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
  None,      // no picture of its own
  Jpeg,      // <name>.jpg, a photograph
  Bitmap1,   // <name>.bmp, two-colour
  Bitmap8,   // <name>.bmp, 8 bits per pixel
  CopyMiss2, // receives a copy of Im_Miss2's picture at start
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

inline constexpr size_t kControlCount = 75;

extern const std::array<ControlSpec, kControlCount> kCatalogue;

// Index of the control with this name in kCatalogue, or kControlCount.
size_t CatalogueIndex(std::string_view name);

}  // namespace vorn
