/*
 * Looks pictures up by the identity of their shared pixels, falling back to the original for one
 * that Reset was not given.
 */
#include "render/picture_cache.h"

#include <utility>

namespace vorn {

void PictureCache::Reset(double scale, std::vector<ScaledPicture> pictures) {
  scale_ = scale;
  pictures_.clear();
  shadows_.clear();
  for (ScaledPicture& p : pictures) {
    // Read before the move below, which may leave p.original without its pixels.
    const void* key = p.original.Identity();
    pictures_.insert_or_assign(key, std::move(p));
  }
}

const Picture& PictureCache::At(const Picture& original) const {
  const auto it = pictures_.find(original.Identity());
  return it == pictures_.end() ? original : it->second.scaled;
}

const ShadowMask& PictureCache::ShadowOf(const Picture& original) const {
  auto it = shadows_.find(original.Identity());
  if (it == shadows_.end()) {
    it = shadows_.emplace(original.Identity(), Shadow{original, MakeShadowMask(At(original), scale_)}).first;
  }
  return it->second.mask;
}

}  // namespace vorn
