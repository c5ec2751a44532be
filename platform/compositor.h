// Compose: paints a surface's controls into a block of 0xAARRGGBB pixels.
//
// Controls are painted in the surface's order, each visible control with a
// picture drawing that picture at its natural size from its upper-left
// corner, clipped to its own rectangle. A control whose Transparent is set
// leaves the pixels of its picture's transparent colour undrawn (white for
// two-colour bitmaps, the lower-left colour of other bitmaps); photographs
// are always opaque. Only `area` is painted; the caller's buffer covers the
// whole surface, `stride` pixels a row.
//
// At an output scale the same holds in device pixels: every control's
// rectangle becomes its DeviceRect (platform/device_rect.h), its picture is
// the cache's version at that scale, `area` is in device pixels and the
// buffer covers the whole surface at that scale.
#pragma once

#include <cstdint>

#include "platform/image_surface.h"
#include "platform/picture_cache.h"

namespace vorn {

void Compose(const ImageSurface& surface, const PictureCache& pictures, Rect area, uint32_t* pixels, int stride,
             uint32_t background = 0xFFFFFFFFu);

// The same at scale 1, the pictures as they are.
void Compose(const ImageSurface& surface, Rect area, uint32_t* pixels, int stride, uint32_t background = 0xFFFFFFFFu);

}  // namespace vorn
