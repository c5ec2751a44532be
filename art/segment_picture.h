// One LCD segment or digit glyph picture drawn from its drawing, at any
// scale.
//
// The drawing (in window pixels) is cut to the control's rectangle at
// `scale` device pixels per window pixel (DeviceRect), rendered with at
// least 4 x 4 samples per window pixel and 2 x 2 per device pixel, and
// reduced to segment art of the control's depth (art/segment_art.h). At
// scale 1 this is exactly the control's picture file. A drawing that cannot
// be read gives an error naming it.
#pragma once

#include <string>

#include "display/catalogue.h"
#include "platform/picture.h"
#include "platform/result.h"

namespace vorn::art {

Result<Picture> RenderSegment(const std::string& drawing, const ControlSpec& control, double scale);

}  // namespace vorn::art
