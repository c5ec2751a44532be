// The LCD segment and glyph pictures: one drawing per control.
//
// For every catalogue control with a bitmap picture, the drawing
// <sources>/segments/<name>.svg (in window pixels) is cut to the control's
// rectangle, rendered four times over and reduced to segment art of the
// control's depth (tools/assetgen/segment_art.h), then written as
// <folder>/<name>.bmp. The first missing or broken drawing stops the work
// with an error naming it.
#pragma once

#include <string>

#include "platform/result.h"

namespace vorn::assetgen {

Result<bool> WriteSegmentPictures(const std::string& sources, const std::string& folder);

}  // namespace vorn::assetgen
