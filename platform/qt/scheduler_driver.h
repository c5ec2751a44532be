// SchedulerDriver: runs the program's Scheduler from the Qt event loop.
//
// One precise single-shot QTimer is armed for the earliest due event; when it
// fires, the scheduler catches up to the monotonic clock (each due timer
// fires once, however late) and the driver re-arms. Sync() brings the clock
// up to date before an input is handled, so the input sees the right time and
// every event that fell due before it has fired first. The driver owns
// nothing but its QTimer; the scheduler must outlive it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "platform/scheduler.h"

namespace vorn {

class SchedulerDriver : public QObject {
  Q_OBJECT

 public:
  explicit SchedulerDriver(Scheduler& scheduler, QObject* parent = nullptr);

  // Milliseconds of the monotonic clock since the driver started.
  Millis Elapsed() const { return Millis(clock_.elapsed()); }
  // Fires what is due by now and re-arms.
  void Sync();

 private:
  void Rearm();

  Scheduler& scheduler_;
  QElapsedTimer clock_;
  QTimer wake_;
};

}  // namespace vorn
