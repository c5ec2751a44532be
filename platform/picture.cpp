#include "platform/picture.h"

#include <utility>

namespace vorn {

Picture::Picture(int width, int height, PictureKind kind, std::vector<uint32_t> argb, std::string source) {
  if (width <= 0 || height <= 0 || kind == PictureKind::None || argb.size() != size_t(width) * size_t(height)) {
    return;  // anything malformed is the empty picture
  }
  data_ = std::make_shared<const Data>(Data{width, height, kind, std::move(argb), std::move(source)});
}

const std::string& Picture::Source() const {
  static const std::string kNone;
  return data_ ? data_->source : kNone;
}

const std::vector<uint32_t>& Picture::Pixels() const {
  static const std::vector<uint32_t> kNone;
  return data_ ? data_->argb : kNone;
}

bool Picture::TransparentColor(uint32_t& color) const {
  switch (Kind()) {
    case PictureKind::Bitmap1:
      color = 0xFFFFFFFFu;
      return true;
    case PictureKind::Bitmap8:
      color = Pixel(0, Height() - 1);
      return true;
    case PictureKind::Photo:
    case PictureKind::None:
      return false;
  }
  return false;
}

}  // namespace vorn
