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
//
// With an LCD model (committed for what the surface shows), its segments
// are drawn as the model's look has them at `now` (platform/lcd_model.h):
// each segment its unlit picture at its strength, then its ink, each level
// blending the ink over what lies beneath; with the shadow on, the shadows
// of all segments darken the screen's backing (clipped to it) just before
// the first segment is painted. With the plain look every segment is
// painted as any control.
#pragma once

#include <cstdint>

#include "platform/image_surface.h"
#include "platform/lcd_model.h"
#include "platform/picture_cache.h"

namespace vorn {

struct Drawing {
  const PictureCache& pictures;
  const LcdModel* lcd = nullptr;
  double now = 0;
};

void Compose(const ImageSurface& surface, const Drawing& drawing, Rect area, uint32_t* pixels, int stride,
             uint32_t background = 0xFFFFFFFFu);

// The same at scale 1, the pictures as they are, no LCD model.
void Compose(const ImageSurface& surface, Rect area, uint32_t* pixels, int stride, uint32_t background = 0xFFFFFFFFu);

}  // namespace vorn
