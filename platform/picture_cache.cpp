#include "platform/picture_cache.h"

#include <utility>

namespace vorn {

void PictureCache::Reset(double scale, std::vector<ScaledPicture> pictures) {
  scale_ = scale;
  pictures_.clear();
  for (ScaledPicture& p : pictures) {
    const void* key = p.original.Identity();
    pictures_.insert_or_assign(key, std::move(p));
  }
}

const Picture& PictureCache::At(const Picture& original) const {
  const auto it = pictures_.find(original.Identity());
  return it == pictures_.end() ? original : it->second.scaled;
}

}  // namespace vorn
