// Pictures for a headless main window: every control that has a picture file
// gets a plain picture of its catalogue size and kind instead, each a picture
// of its own, so a digit position's copy still tells which glyph it shows.
// Nothing is read from disk.
#pragma once

#include "display/main_controls.h"

namespace vorn::trace {

Picture PlainPicture(const ControlSpec& spec);

}  // namespace vorn::trace
