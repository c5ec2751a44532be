// TImage: the model of one picture control.
//
// A control has a fixed place and size in its window, a visibility, a picture
// (held by value: assigning one gives the control its own copy), a
// transparency setting, a pointer shape, a hint and three mouse handlers. It
// draws nothing itself: the window's ImageSurface owns the painting order,
// routes the mouse and is told of every change that needs a repaint through
// the listener set by the surface. Setting a property to the value it already
// has changes nothing and notifies nobody.
#pragma once

#include <functional>
#include <string>

#include "platform/picture.h"

namespace vorn {

enum class TCursor { Default, Help, HandPoint };
enum class TMouseButton { Left, Right, Middle };

// The state of the modifier keys and mouse buttons at a mouse event.
struct TShiftState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool left = false;    // left button held
  bool right = false;   // right button held
  bool middle = false;  // middle button held
  bool double_click = false;
};

class TImage;
using TMouseEvent = std::function<void(TImage& sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TImage& sender, TShiftState shift, int x, int y)>;

// What about a control changed, for its listener.
enum class ImageChange { Visible, Picture };

class TImage {
 public:
  TImage(std::string name, int left, int top, int width, int height);
  TImage(const TImage&) = delete;
  TImage& operator=(const TImage&) = delete;

  const std::string& Name() const { return name_; }
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& picture);  // the empty Picture clears it

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

  TCursor Cursor = TCursor::Default;
  std::string Hint;
  bool ShowHint = false;

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

  // Set by the owning surface; called after every real change.
  std::function<void(TImage&, ImageChange)> listener;

 private:
  std::string name_;
  int left_, top_, width_, height_;
  bool visible_ = true;
  bool transparent_ = false;
  Picture picture_;
};

}  // namespace vorn
