#include "platform/ttimer.h"

#include <utility>

namespace vorn {

TTimer::TTimer(Scheduler& scheduler, std::string name, int interval)
    : scheduler_(scheduler), name_(std::move(name)), interval_(interval) {
  scheduler_.Register(this);
}

TTimer::~TTimer() { scheduler_.Unregister(this); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (Runs()) {
    scheduler_.StartPeriod(this);
  } else {
    scheduler_.StopPeriod(this);
  }
  scheduler_.NotifyEnabled(*this);
}

void TTimer::SetInterval(int interval) {
  if (interval == interval_) return;
  interval_ = interval;
  if (Runs()) {
    scheduler_.StartPeriod(this);
  } else {
    scheduler_.StopPeriod(this);
  }
  scheduler_.NotifyInterval(*this);
}

}  // namespace vorn
