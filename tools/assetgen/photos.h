// The photographs: the face, the eight button pictures, the small picture of
// the handheld for the start window and the banner of the about dialog.
//
// Writes into <folder>: Im_Base.jpg (the face with pressed buttons), one
// <name>.jpg per button control cut from the released scene at the
// control's rectangle, Im_Piccina.jpg (209 x 113) made from the released
// scene with a moment of play lit on its screen (the segment bitmaps must
// already be in <folder>), and Im_Foto.jpg (252 x 84) from
// <sources>/banner/Im_Foto.svg.
// Fails on the first source that cannot be rendered or file not written.
#pragma once

#include <string>

#include "platform/result.h"

namespace vorn::assetgen {

Result<bool> WritePhotoPictures(const std::string& sources, const std::string& folder);

}  // namespace vorn::assetgen
