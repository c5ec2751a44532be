// The LCD of the main window, for the looks of a real LCD
// (render/lcd_model.h): its segments are the controls drawn transparently
// over the screen (the glyph sources below it, drawn opaque and never
// shown, are not); unlit, each shows its own picture, a digit position the
// glyph of 8, which holds all seven of its segments. The segments' shadows
// fall on the screen window.
#pragma once

#include <vector>

#include "display/main_controls.h"
#include "render/lcd_model.h"

namespace vorn {

std::vector<LcdSegment> LcdSegments(const MainControls& controls);
Rect LcdScreenRect();

}  // namespace vorn
