#include "bench/key_to_paint.h"

#include <QEvent>

namespace vorn::bench {

KeyToPaint::KeyToPaint(QWidget& window, std::function<int()> state) : QObject(&window), state_(std::move(state)) {
  window.installEventFilter(this);
}

bool KeyToPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !pressed_) {
    pressed_ = true;
    pressed_at_ = std::chrono::steady_clock::now();
    state_at_press_ = state_();
  } else if (event->type() == QEvent::UpdateRequest && pressed_) {
    // The repaint, delivered here instead of after the filter.
    watched->event(event);
    const auto end = std::chrono::steady_clock::now();
    if (state_() != state_at_press_) {
      latency_ms_.push_back(std::chrono::duration<double, std::milli>(end - pressed_at_).count());
    }
    pressed_ = false;
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vorn::bench
