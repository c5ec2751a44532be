// TimerWatch: traces the timers of the scheduler it observes:
// "timer NAME on INTERVAL" and "timer NAME off" when a timer is enabled or
// disabled, "timer NAME interval INTERVAL" when an enabled timer gets a new
// interval (a disabled one's new interval shows in its next "on" line).
#pragma once

#include "platform/ttimer.h"
#include "tools/trace/trace_writer.h"

namespace vorn::trace {

class TimerWatch : public Scheduler::Observer {
 public:
  explicit TimerWatch(TraceWriter& writer) : writer_(writer) {}

  void TimerEnabledChanged(const TTimer& timer) override;
  void TimerIntervalChanged(const TTimer& timer) override;

 private:
  TraceWriter& writer_;
};

}  // namespace vorn::trace
