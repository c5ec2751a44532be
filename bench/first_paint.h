// FirstPaint: calls `painted` once, at the end of a window's first repaint
// (its paint and the hand-over of the painted area to the window system,
// which Qt does in one step: the call is queued from within the paint).
#pragma once

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace vorn::bench {

class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget& window, std::function<void()> painted) : QObject(&window), painted_(std::move(painted)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && painted_) {
      QMetaObject::invokeMethod(this, std::exchange(painted_, nullptr), Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> painted_;
};

}  // namespace vorn::bench
