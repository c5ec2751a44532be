// PictureCache: the pictures the controls show, as they are drawn at the
// output scale.
//
// At scale 1 every picture is drawn as it is. At another scale the front end
// makes each picture of the controls once, at that scale (from its vector
// source, or scaled smoothly), and hands the set over with Reset; a copy of
// a picture (a digit glyph shown in a digit position) shares its pixels and
// so finds the same version. The versions stand at DeviceRect of their
// controls (render/device_rect.h). A picture the set does not know is
// drawn as it is. The shadow of each picture at the scale is made the first
// time it is asked for and kept until the scale changes.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/picture.h"
#include "render/shadow_mask.h"

namespace vorn {

struct ScaledPicture {
  Picture original;
  Picture scaled;
};

class PictureCache {
 public:
  double Scale() const { return scale_; }
  void Reset(double scale, std::vector<ScaledPicture> pictures);

  // The picture to draw for `original` at this scale.
  const Picture& At(const Picture& original) const;
  // The shadow of that picture.
  const ShadowMask& ShadowOf(const Picture& original) const;

 private:
  struct Shadow {
    Picture original;
    ShadowMask mask;
  };
  double scale_ = 1;
  // Keyed by the shared pixels of the original, which the entry keeps alive.
  std::unordered_map<const void*, ScaledPicture> pictures_;
  mutable std::unordered_map<const void*, Shadow> shadows_;
};

}  // namespace vorn
