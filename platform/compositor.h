// Compose: paints a surface's controls into a block of 0xAARRGGBB pixels.
//
// Controls are painted in the surface's order, each visible control with a
// picture drawing that picture at its natural size from its upper-left
// corner, clipped to its own rectangle. A control whose Transparent is set
// leaves the pixels of its picture's transparent colour undrawn (white for
// two-colour bitmaps, the lower-left colour of other bitmaps); photographs
// are always opaque. Only `area` is painted; the caller's buffer covers the
// whole surface, `stride` pixels a row.
#pragma once

#include <cstdint>

#include "platform/image_surface.h"

namespace vorn {

void Compose(const ImageSurface& surface, Rect area, uint32_t* pixels, int stride, uint32_t background = 0xFFFFFFFFu);

}  // namespace vorn
