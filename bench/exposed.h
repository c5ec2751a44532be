// Runs the event loop until a shown top-level widget is on the screen
// (exposed), for at most `timeout_ms`. Returns whether it is.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

namespace vorn::bench {

inline bool WaitUntilExposed(QWidget& widget, int timeout_ms = 5000) {
  QElapsedTimer waited;
  waited.start();
  while (widget.windowHandle() == nullptr || !widget.windowHandle()->isExposed()) {
    if (waited.elapsed() > timeout_ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::processEvents();
  return true;
}

}  // namespace vorn::bench
