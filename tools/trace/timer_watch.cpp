#include "tools/trace/timer_watch.h"

#include <string>

namespace vorn::trace {

void TimerWatch::TimerEnabledChanged(const TTimer& timer) {
  if (timer.Enabled()) {
    writer_.Line("timer " + timer.Name() + " on " + std::to_string(timer.Interval()));
  } else {
    writer_.Line("timer " + timer.Name() + " off");
  }
}

void TimerWatch::TimerIntervalChanged(const TTimer& timer) {
  if (timer.Enabled()) writer_.Line("timer " + timer.Name() + " interval " + std::to_string(timer.Interval()));
}

}  // namespace vorn::trace
