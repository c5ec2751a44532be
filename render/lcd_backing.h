// LcdBacking: the screen with every segment unlit, at an output scale.
//
// It holds, over the screen's backing (LcdModel::Backing), what lies beneath
// the segments (every control painted before the first of them), then the
// shadows of the unlit segments and the unlit segments themselves, at the
// look's unlit strength. Made once for a scale and a look, it is laid under
// the lit ink at each compose, so that a segment's change costs only its
// lit ink and its shadow. What lies beneath the segments there is taken to
// stay as it is (it is the face).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/image_surface.h"
#include "render/lcd_model.h"
#include "render/picture_cache.h"

namespace vorn {

class LcdBacking {
 public:
  // Made again first if `pictures` or the look are not those it was made
  // with.
  void Update(const ImageSurface& surface, const PictureCache& pictures, const LcdModel& lcd);
  // Copies it into `area` (device pixels) of a buffer covering the surface.
  void CopyTo(const Rect& area, uint32_t* pixels, int stride) const;

 private:
  const PictureCache* pictures_ = nullptr;
  double scale_ = 0;
  LcdLook look_;
  Rect place_;  // device pixels
  std::vector<uint32_t> pixels_;
};

}  // namespace vorn
