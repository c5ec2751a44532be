// KeyToPaint: input latency of a window, measured from inside the program.
//
// For each key press that reaches the window (an event filter sees it before
// the window's handler), the time until the end of the first repaint of the
// window that follows it. Qt repaints a top-level window when it delivers
// the window an update request, painting every changed area and handing it
// to the window system in that one step; the filter delivers that request
// itself and takes the time when it returns. A press counts only when what
// `state` reads (say, the wolf's position) differs at that repaint from what
// it read at the press; others are ignored.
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
  int state_at_press_ = 0;
  std::chrono::steady_clock::time_point pressed_at_;
  std::vector<double> latency_ms_;
};

}  // namespace vorn::bench
