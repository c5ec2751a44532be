// The LCD segment and glyph pictures: one drawing per control.
//
// For every catalogue control with a bitmap picture, the drawing
// <sources>/segments/<name>.svg (in window pixels) is drawn at scale 1
// (art/segment_picture.h) and written as <folder>/<name>.bmp. The first missing or broken drawing stops the work
// with an error naming it.
#pragma once

#include <string>

#include "platform/result.h"

namespace vorn::assetgen {

Result<bool> WriteSegmentPictures(const std::string& sources, const std::string& folder);

}  // namespace vorn::assetgen
