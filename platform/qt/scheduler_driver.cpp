#include "platform/qt/scheduler_driver.h"

#include <algorithm>

namespace vorn {

SchedulerDriver::SchedulerDriver(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler) {
  clock_.start();
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  connect(&wake_, &QTimer::timeout, this, &SchedulerDriver::Sync);
  scheduler_.on_schedule_changed = [this] { Rearm(); };
  Rearm();
}

void SchedulerDriver::Sync() {
  scheduler_.CatchUp(Elapsed());
  Rearm();
}

void SchedulerDriver::Rearm() {
  Millis due = 0;
  if (!scheduler_.NextDue(due)) {
    wake_.stop();
    return;
  }
  wake_.start(int(std::max<Millis>(0, due - Elapsed())));
}

}  // namespace vorn
