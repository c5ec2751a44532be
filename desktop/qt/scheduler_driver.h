// SchedulerDriver: runs the program's Scheduler from the Qt event loop.
//
// One wake-up is armed for the earliest due event, at its exact moment of
// the monotonic clock (WakeTimer: each system's most precise timer). When it
// fires, the scheduler catches up to the monotonic clock (each due timer
// fires once, however late) and the driver re-arms. Sync() brings the clock
// up to date before an input is handled, so the input sees the right time and
// every event that fell due before it has fired first. The scheduler must
// outlive the driver.
#pragma once

#include <QObject>
#include <chrono>

#include "desktop/qt/wake_timer.h"
#include "platform/scheduler.h"

namespace vorn {

class SchedulerDriver : public QObject {
  Q_OBJECT

 public:
  explicit SchedulerDriver(Scheduler& scheduler, QObject* parent = nullptr);
  ~SchedulerDriver() override;

  // The moment of the monotonic clock that virtual time 0 stands for: an
  // event due at virtual time t is due at Start() + t ms.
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

  Scheduler& scheduler_;
  std::chrono::steady_clock::time_point start_;
  WakeTimer wake_;
};

}  // namespace vorn
