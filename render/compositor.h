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
// rectangle becomes its DeviceRect (render/device_rect.h), its picture is
// the cache's version at that scale, `area` is in device pixels and the
// buffer covers the whole surface at that scale.
//
// With an LCD model (committed for what the surface shows) and a look other
// than the plain one, the segments are drawn as the look has them at `now`
// (render/lcd_model.h): where the first segment would be painted, the
// screen with every segment unlit (`backing`, render/lcd_backing.h) is
// laid over the backing, then the shadows of the lit and fading ink, then
// each segment's lit and fading ink over it at its levels. With the plain
// look every segment is painted as any control.
#pragma once

#include <cstdint>

#include "platform/image_surface.h"
#include "render/lcd_backing.h"
#include "render/lcd_model.h"
#include "render/picture_cache.h"

namespace vorn {

struct Drawing {
  const PictureCache& pictures;
  const LcdModel* lcd = nullptr;
  LcdBacking* backing = nullptr;  // given with the model
  double now = 0;
};

void Compose(const ImageSurface& surface, const Drawing& drawing, Rect area, uint32_t* pixels, int stride,
             uint32_t background = 0xFFFFFFFFu);

// The same at scale 1, the pictures as they are, no LCD model.
void Compose(const ImageSurface& surface, Rect area, uint32_t* pixels, int stride, uint32_t background = 0xFFFFFFFFu);

// One control as Compose paints it without an LCD model.
void PaintControl(const TImage& control, const PictureCache& pictures, const Rect& area, uint32_t* pixels, int stride);

}  // namespace vorn
