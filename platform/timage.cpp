#include "platform/timage.h"

#include <utility>

namespace vorn {

TImage::TImage(std::string name, int left, int top, int width, int height)
    : name_(std::move(name)), left_(left), top_(top), width_(width), height_(height) {}

void TImage::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (listener) listener(*this, ImageChange::Visible);
}

void TImage::SetPicture(const Picture& picture) {
  if (picture.SameAs(picture_)) return;
  picture_ = picture;
  if (listener) listener(*this, ImageChange::Picture);
}

}  // namespace vorn
