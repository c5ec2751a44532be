// Pictures for a main window whose art is drawn elsewhere (a headless run, or
// the browser edition, where the page draws each control's art itself):
// every control that has a picture file gets a plain picture of its
// catalogue size and kind instead, each a picture of its own whose Source is
// the control's name, so a copy (a digit position's glyph, Im_Miss3's
// picture) still tells whose picture it is. Nothing is read from disk.
#pragma once

#include "display/main_controls.h"

namespace vorn {

Picture PlainPicture(const ControlSpec& spec);

}  // namespace vorn
