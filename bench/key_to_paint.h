// KeyToPaint: input latency of a window, measured from inside the program.
//
// For each key press that reaches the window (an event filter sees it before
// the window's handler), the time until the end of the first repaint of the
// window that follows it: the paint and the hand-over of the painted area to
// the window system, which Qt does in the same step, so the end is marked by
// a call queued from within the paint. A press counts only when what `state`
// reads (say, the wolf's position) differs at that repaint from what it read
// at the press; others are ignored.
#pragma once

#include <QObject>
#include <QWidget>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace vorn::bench {

class KeyToPaint : public QObject {
 public:
  KeyToPaint(QWidget& window, std::function<int()> state);

  const std::vector<double>& LatencyMs() const { return latency_ms_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<int()> state_;
  bool pressed_ = false;
  bool painting_ = false;
  int state_at_press_ = 0;
  std::chrono::steady_clock::time_point pressed_at_;
  std::vector<double> latency_ms_;
};

}  // namespace vorn::bench
