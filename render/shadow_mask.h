// ShadowMask: the soft shadow a segment's ink casts on the LCD's backing.
//
// On a reflective LCD the ink lies in the liquid crystal, the reflector
// behind the rear glass: light that passes the ink on its way in is missing
// from the reflector a little further on, so each dark segment has a faint
// copy of itself offset down and right (light from the upper left) and
// softened by the diffusing reflector (docs/display.md). The mask is the
// picture's ink (every pixel not of its transparent colour) moved by
// kShadowOffset and blurred over kShadowSoftness, both in face pixels, at
// an output scale; 0..255 per device pixel, the shadow's full strength
// being kShadowStrength. `place` is relative to the picture's upper-left
// corner.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/image_surface.h"
#include "platform/picture.h"

namespace vorn {

inline constexpr double kShadowOffsetX = 1.0;    // face pixels to the right
inline constexpr double kShadowOffsetY = 1.5;    // and down
inline constexpr double kShadowSoftness = 1.0;   // face pixels of blur
inline constexpr double kShadowStrength = 0.30;  // the darkening under full ink

struct ShadowMask {
  Rect place;
  std::vector<uint8_t> alpha;  // place.Width() x place.Height(), rows top down
};

ShadowMask MakeShadowMask(const Picture& picture, double scale);

// A picture's rectangle in device pixels grown by as far as the shadow made
// at `scale` reaches on each side: the place of its mask.
Rect WithShadowAt(const Rect& device, double scale);

}  // namespace vorn
