// WindowHost: what a window's logic may ask of the real window it drives.
//
// The logic of a window (its handlers) is plain code; the front end that
// shows it implements this interface. Positions are the window's outer
// upper-left corner in screen pixels, unlimited (a window may stand wholly
// off the screen). A headless run uses a host that only records values.
// A window asked to stay on top stays above the desktop's other windows
// (where the desktop allows it); by default it does not.
#pragma once

namespace vorn {

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual void MoveTo(int left, int top) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void SetStaysOnTop(bool on_top) = 0;
  virtual bool StaysOnTop() const = 0;
};

// A window that exists only as numbers: for tests and headless tools.
class HeadlessWindowHost : public WindowHost {
 public:
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  void MoveTo(int left, int top) override {
    left_ = left;
    top_ = top;
  }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool IsEnabled() const override { return enabled_; }
  void SetStaysOnTop(bool on_top) override { on_top_ = on_top; }
  bool StaysOnTop() const override { return on_top_; }

 private:
  int left_ = 0;
  int top_ = 0;
  bool enabled_ = true;
  bool on_top_ = false;
};

}  // namespace vorn
