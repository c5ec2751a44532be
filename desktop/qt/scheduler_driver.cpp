#include "desktop/qt/scheduler_driver.h"

namespace vorn {

SchedulerDriver::SchedulerDriver(ClockDriven& driven, QObject* parent)
    : QObject(parent), driven_(driven), start_(std::chrono::steady_clock::now()), wake_([this] { Sync(); }) {
  driven_.on_due_changed = [this] { Rearm(); };
  Rearm();
}

SchedulerDriver::~SchedulerDriver() { driven_.on_due_changed = nullptr; }

void SchedulerDriver::Sync() {
  driven_.RunTo(Elapsed());
  Rearm();
}

void SchedulerDriver::Rearm() {
  Millis due = 0;
  if (driven_.NextDue(due)) {
    wake_.ArmAt(start_ + std::chrono::milliseconds(due));
  } else {
    wake_.Disarm();
  }
}

}  // namespace vorn
