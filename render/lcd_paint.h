// The pixel work of the LCD's looks (render/lcd_model.h): ink laid over
// what lies beneath at a level, and a shadow darkening it. Pictures are drawn
// from the upper-left corner of `place`, clipped to `clip`; a pixel of a
// picture is ink when it is not the picture's transparent colour. Pixels
// are 0xAARRGGBB, `stride` a row; levels run 0..1.
#pragma once

#include <cstdint>

#include "platform/image_surface.h"
#include "platform/picture.h"
#include "render/shadow_mask.h"

namespace vorn {

// The ink of `lit` and `fading` together: a pixel of both at `kept`, of
// `lit` alone at `coming`, of `fading` alone at `going`. Either picture may
// be empty.
void PaintInk(const Picture& lit, const Picture& fading, double coming, double kept, double going, const Rect& place,
              const Rect& clip, uint32_t* pixels, int stride);

// A shadow at `level` of its full strength (kShadowStrength).
void PaintShadow(const ShadowMask& mask, double level, const Rect& place, const Rect& clip, uint32_t* pixels,
                 int stride);

}  // namespace vorn
