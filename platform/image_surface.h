// ImageSurface: the picture controls of one window, in painting order, with
// the mouse routing and the repaint bookkeeping that the window needs.
//
// The surface refers to controls owned elsewhere (they must outlive it) and
// paints them in the order they were added, later over earlier. Mouse events
// arrive in window coordinates and go to the topmost visible control holding
// the point (a control without a picture counts); positions handed to the
// handlers are relative to that control. A left-button press captures the
// mouse: moves and the left release go to the pressed control until the left
// button is released, even when it hides itself or the pointer leaves it.
// Only the left button captures (only it drags the window): a right or middle
// press, its release and the moves while no left press holds the capture go
// to the control under the pointer, also while the left button is held. After
// a right-button release has been delivered, the popup hook opens the
// window's menu at the pointer.
// Every visible change of a control adds its rectangle to the dirty area;
// the front end repaints that area once the running handler has returned,
// as the changed controls' own rectangles (two changes far apart leave the
// space between them out).
#pragma once

#include <functional>
#include <vector>

#include "platform/timage.h"

namespace vorn {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool Empty() const { return right <= left || bottom <= top; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  Rect United(const Rect& other) const;
  Rect Intersected(const Rect& other) const;
  // Whether `other` lies wholly within this one.
  bool Contains(const Rect& other) const;
};

// A control's rectangle on its surface.
Rect ControlRect(const TImage& control);

// The rectangles with every two that overlap joined into the one holding
// both, again until no two overlap; empty ones left out. The first of two
// takes the place of the pair.
std::vector<Rect> Joined(std::vector<Rect> rects);

class ImageSurface {
 public:
  ImageSurface(int width, int height);
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Appends a control on top of those already added.
  void Add(TImage& control);
  const std::vector<TImage*>& Controls() const { return controls_; }

  // The topmost visible control holding the point, or nullptr.
  TImage* ControlAt(int x, int y) const;
  // The control that the held left button has captured, or nullptr.
  TImage* Captured() const { return captured_; }
  // The held left button counts as up, without a release: what held it is
  // gone (a replay that pressed it has stopped playing).
  void ForgetCapture() { captured_ = nullptr; }

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

  // Opens the window's popup menu at a window position (right release).
  std::function<void(int x, int y)> on_popup;

  // The rectangles of the controls changed since the last call (they may
  // overlap; one within another taken is left out), and a clean slate.
  std::vector<Rect> TakeDirtyAreas();
  // Called on the first change after the dirty area was taken.
  std::function<void()> on_dirty;
  // Told of every change of a control's visibility or picture.
  std::function<void(TImage&, ImageChange)> on_change;

 private:
  void Changed(TImage& control, ImageChange change);

  int width_, height_;
  std::vector<TImage*> controls_;
  TImage* captured_ = nullptr;
  std::vector<Rect> dirty_;
};

}  // namespace vorn
