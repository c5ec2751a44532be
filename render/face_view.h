// FaceView: where a surface of face pixels stands in its window, and the
// pointer's way from the window to the surface.
//
// The face is shown centred in its window and as large as the window lets
// it be, its aspect kept: a window of the face's own size times a zoom shows
// it at that zoom, a full-screen window shows it as large as fits with a
// surround. Window positions are the window's own (logical) pixels; the
// device pixels are those the window system paints, `device_pixel_ratio`
// of them to a window pixel. The face's place in device pixels is whole, so
// it is drawn pixel for pixel.
//
// Pointer events arrive in window pixels, with the pointer's place on the
// screen, and go on to the surface in face coordinates (the face pixel under
// the pointer, rounded down); a point of the surround lies outside every
// control. WindowX and WindowY give a face point back in window pixels, and
// ScreenX and ScreenY on the screen: for the point under the pointer at the
// event being handled, the pointer's own position, so that dragging the
// window follows the pointer's motion exactly at any size. The surface must
// outlive the view. Until Fit is called the face is shown at 1:1.
#pragma once

#include "platform/image_surface.h"

namespace vorn {

// Where the pointer is at an event: in the window's own pixels and on the
// screen, both as the window system saw them when it made the event. Their
// difference is where the window stood then, which need not be where it
// stands when the event is handled: while the program catches up with a fast
// drag, events made before its latest move are still relative to the place
// the window has left.
struct PointerPlace {
  double window_x = 0, window_y = 0;
  double screen_x = 0, screen_y = 0;
};

class FaceView {
 public:
  explicit FaceView(ImageSurface& surface);
  FaceView(const FaceView&) = delete;
  FaceView& operator=(const FaceView&) = delete;

  ImageSurface& Surface() { return surface_; }
  const ImageSurface& Surface() const { return surface_; }

  // Places the face in a window of this size (window pixels).
  void Fit(double window_width, double window_height, double device_pixel_ratio);

  // Device pixels per face pixel, and the face's size and upper-left corner
  // in device pixels.
  double DeviceScale() const { return device_scale_; }
  int DeviceWidth() const { return device_width_; }
  int DeviceHeight() const { return device_height_; }
  int DeviceLeft() const { return device_left_; }
  int DeviceTop() const { return device_top_; }
  double DevicePixelRatio() const { return device_pixel_ratio_; }

  // The face point under a window position (may lie outside the face).
  int FaceX(double window_x) const;
  int FaceY(double window_y) const;
  // The control under a window position, or nullptr.
  TImage* ControlAt(double window_x, double window_y) const;

  void MouseDown(TMouseButton button, TShiftState shift, PointerPlace at);
  void MouseMove(TShiftState shift, PointerPlace at);
  void MouseUp(TMouseButton button, TShiftState shift, PointerPlace at);

  // The window position of a face point, to the nearest window pixel: the
  // pointer's position when the point is the one under the pointer at the
  // latest event, else the point's own place.
  int WindowX(int face_x) const;
  int WindowY(int face_y) const;
  // The same on the screen, with the window where it stood when the latest
  // event was made: the pointer's screen position for the point under it.
  int ScreenX(int face_x) const;
  int ScreenY(int face_y) const;

 private:
  ImageSurface& surface_;
  double device_pixel_ratio_ = 1;
  double device_scale_ = 1;
  int device_width_, device_height_;
  int device_left_ = 0, device_top_ = 0;
  PointerPlace pointer_;
};

}  // namespace vorn
