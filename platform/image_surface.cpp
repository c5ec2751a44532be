#include "platform/image_surface.h"

#include <algorithm>
#include <utility>

namespace vorn {

Rect ControlRect(const TImage& control) {
  return Rect{control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height()};
}

Rect Rect::United(const Rect& other) const {
  if (Empty()) return other;
  if (other.Empty()) return *this;
  return Rect{std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
              std::max(bottom, other.bottom)};
}

bool Rect::Contains(const Rect& other) const {
  return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
}

Rect Rect::Intersected(const Rect& other) const {
  Rect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
         std::min(bottom, other.bottom)};
  return r.Empty() ? Rect{} : r;
}

std::vector<Rect> Joined(std::vector<Rect> rects) {
  std::erase_if(rects, [](const Rect& r) { return r.Empty(); });
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i) {
      for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
        if (rects[i].Intersected(rects[j]).Empty()) continue;
        rects[i] = rects[i].United(rects[j]);
        rects.erase(rects.begin() + std::ptrdiff_t(j));
        joined = true;
      }
    }
  }
  return rects;
}

ImageSurface::ImageSurface(int width, int height) : width_(width), height_(height) {}

void ImageSurface::Add(TImage& control) {
  controls_.push_back(&control);
  control.listener = [this](TImage& c, ImageChange change) { Changed(c, change); };
  Changed(control, ImageChange::Picture);
}

void ImageSurface::Changed(TImage& control, ImageChange change) {
  const bool was_clean = dirty_.empty();
  const Rect changed = ControlRect(control).Intersected(Rect{0, 0, width_, height_});
  if (!changed.Empty() &&
      std::none_of(dirty_.begin(), dirty_.end(), [&](const Rect& r) { return r.Contains(changed); })) {
    dirty_.push_back(changed);
  }
  if (on_change) on_change(control, change);
  if (was_clean && !dirty_.empty() && on_dirty) on_dirty();
}

std::vector<Rect> ImageSurface::TakeDirtyAreas() { return std::exchange(dirty_, {}); }

TImage* ImageSurface::ControlAt(int x, int y) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if ((*it)->Visible() && (*it)->Contains(x, y)) return *it;
  }
  return nullptr;
}

void ImageSurface::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TImage* target = ControlAt(x, y);
  if (button == TMouseButton::Left) captured_ = target;
  if (target != nullptr && target->OnMouseDown) {
    target->OnMouseDown(*target, button, shift, x - target->Left(), y - target->Top());
  }
}

void ImageSurface::MouseMove(TShiftState shift, int x, int y) {
  TImage* target = captured_ != nullptr ? captured_ : ControlAt(x, y);
  if (target != nullptr && target->OnMouseMove) {
    target->OnMouseMove(*target, shift, x - target->Left(), y - target->Top());
  }
}

void ImageSurface::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TImage* target = ControlAt(x, y);
  if (button == TMouseButton::Left && captured_ != nullptr) {
    target = captured_;
    captured_ = nullptr;
  }
  if (target != nullptr && target->OnMouseUp) {
    target->OnMouseUp(*target, button, shift, x - target->Left(), y - target->Top());
  }
  if (button == TMouseButton::Right && on_popup) on_popup(x, y);
}

}  // namespace vorn
