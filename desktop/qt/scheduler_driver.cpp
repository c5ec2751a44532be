#include "desktop/qt/scheduler_driver.h"

namespace vorn {

SchedulerDriver::SchedulerDriver(Scheduler& scheduler, QObject* parent)
    : QObject(parent), scheduler_(scheduler), start_(std::chrono::steady_clock::now()), wake_([this] { Sync(); }) {
  scheduler_.on_schedule_changed = [this] { Rearm(); };
  Rearm();
}

SchedulerDriver::~SchedulerDriver() { scheduler_.on_schedule_changed = nullptr; }

void SchedulerDriver::Sync() {
  scheduler_.CatchUp(Elapsed());
  Rearm();
}

void SchedulerDriver::Rearm() {
  Millis due = 0;
  if (scheduler_.NextDue(due)) {
    wake_.ArmAt(start_ + std::chrono::milliseconds(due));
  } else {
    wake_.Disarm();
  }
}

}  // namespace vorn
