#include "render/face_view.h"

#include <algorithm>
#include <cmath>

#include "render/device_rect.h"

namespace vorn {

FaceView::FaceView(ImageSurface& surface)
    : surface_(surface), device_width_(surface.Width()), device_height_(surface.Height()) {}

void FaceView::Fit(double window_width, double window_height, double device_pixel_ratio) {
  const double width = std::round(window_width * device_pixel_ratio);
  const double height = std::round(window_height * device_pixel_ratio);
  device_pixel_ratio_ = device_pixel_ratio;
  device_scale_ = std::min(width / surface_.Width(), height / surface_.Height());
  device_width_ = DeviceEdge(surface_.Width(), device_scale_);
  device_height_ = DeviceEdge(surface_.Height(), device_scale_);
  device_left_ = int(width - device_width_) / 2;
  device_top_ = int(height - device_height_) / 2;
}

int FaceView::FaceX(double window_x) const {
  return int(std::floor((window_x * device_pixel_ratio_ - device_left_) / device_scale_));
}

int FaceView::FaceY(double window_y) const {
  return int(std::floor((window_y * device_pixel_ratio_ - device_top_) / device_scale_));
}

TImage* FaceView::ControlAt(double window_x, double window_y) const {
  return surface_.ControlAt(FaceX(window_x), FaceY(window_y));
}

namespace {

// The nearest whole pixel, halves up: the same step everywhere, also left of
// and above the window.
int Nearest(double position) { return int(std::floor(position + 0.5)); }

}  // namespace

int FaceView::WindowX(int face_x) const {
  if (face_x == FaceX(pointer_.window_x)) return Nearest(pointer_.window_x);
  return Nearest((face_x * device_scale_ + device_left_) / device_pixel_ratio_);
}

int FaceView::WindowY(int face_y) const {
  if (face_y == FaceY(pointer_.window_y)) return Nearest(pointer_.window_y);
  return Nearest((face_y * device_scale_ + device_top_) / device_pixel_ratio_);
}

int FaceView::ScreenX(int face_x) const {
  if (face_x == FaceX(pointer_.window_x)) return Nearest(pointer_.screen_x);
  return Nearest(pointer_.screen_x - pointer_.window_x) + WindowX(face_x);
}

int FaceView::ScreenY(int face_y) const {
  if (face_y == FaceY(pointer_.window_y)) return Nearest(pointer_.screen_y);
  return Nearest(pointer_.screen_y - pointer_.window_y) + WindowY(face_y);
}

void FaceView::MouseDown(TMouseButton button, TShiftState shift, PointerPlace at) {
  pointer_ = at;
  surface_.MouseDown(button, shift, FaceX(at.window_x), FaceY(at.window_y));
}

void FaceView::MouseMove(TShiftState shift, PointerPlace at) {
  pointer_ = at;
  surface_.MouseMove(shift, FaceX(at.window_x), FaceY(at.window_y));
}

void FaceView::MouseUp(TMouseButton button, TShiftState shift, PointerPlace at) {
  pointer_ = at;
  surface_.MouseUp(button, shift, FaceX(at.window_x), FaceY(at.window_y));
}

}  // namespace vorn
