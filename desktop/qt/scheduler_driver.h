// SchedulerDriver: runs the program's virtual time from the Qt event loop,
// through what it drives (platform/clock_driven.h: the main window's logic,
// which keeps the scheduler).
//
// One wake-up is armed for the earliest due moment, at its exact moment of
// the monotonic clock (WakeTimer: each system's most precise timer). When it
// fires, the driven one runs to the monotonic clock (each due timer fires
// once, however late) and the driver re-arms. Sync() brings it up to date
// before an input is handled, so the input sees the right time and every
// event that fell due before it has fired first. What it drives must
// outlive the driver.
#pragma once

#include <QObject>
#include <chrono>

#include "desktop/qt/wake_timer.h"
#include "platform/clock_driven.h"

namespace vorn {

class SchedulerDriver : public QObject {
  Q_OBJECT

 public:
  explicit SchedulerDriver(ClockDriven& driven, QObject* parent = nullptr);
  ~SchedulerDriver() override;

  // The moment of the monotonic clock that real time 0 stands for: a moment
  // due at real time t is due at Start() + t ms.
  std::chrono::steady_clock::time_point Start() const { return start_; }
  // Milliseconds of the monotonic clock since the driver started.
  Millis Elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
  }
  // Fires what is due by now and re-arms.
  void Sync();
  // Which system timer wakes the driver (WakeTimer::Kind).
  const char* TimerKind() const { return wake_.Kind(); }

 private:
  void Rearm();

  ClockDriven& driven_;
  std::chrono::steady_clock::time_point start_;
  WakeTimer wake_;
};

}  // namespace vorn
