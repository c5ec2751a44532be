// ClockDriven: what a front end's event loop drives in real time, instead of
// driving the Scheduler itself.
//
// Real time is the milliseconds of the front end's monotonic clock since its
// driver started; what it stands for in virtual time is the driven one's
// business (the main window: the same time but for an offset, or a replay's
// time while one is watched at its speed, app/Unit1.h). The driver calls
// RunTo with the real time now when it wakes and before it hands over an
// input, so that every event due before the input has fired first; it asks
// NextDue when to wake next, and asks again when told on_due_changed (which
// is never told from within RunTo: the driver asks after each RunTo anyway).
// Real times told to RunTo never go backwards.
#pragma once

#include <functional>

#include "platform/scheduler.h"

namespace vorn {

class ClockDriven {
 public:
  virtual ~ClockDriven() = default;

  // Runs everything due by the real time `real_ms`.
  virtual void RunTo(Millis real_ms) = 0;
  // The real time at which something is next due (it may already be past:
  // wake at once); false when nothing is.
  virtual bool NextDue(Millis& real_ms) const = 0;

  // Told when NextDue may have changed outside RunTo (an input started or
  // re-timed a timer, a watched replay changed its speed...).
  std::function<void()> on_due_changed;
};

// A bare scheduler driven as it is: its virtual time is the real time (the
// benchmarks and tests of a driver, which have no main window).
class SchedulerClock : public ClockDriven {
 public:
  explicit SchedulerClock(Scheduler& scheduler) : scheduler_(scheduler) {
    scheduler_.on_schedule_changed = [this] {
      if (on_due_changed) on_due_changed();
    };
  }
  ~SchedulerClock() override { scheduler_.on_schedule_changed = nullptr; }
  SchedulerClock(const SchedulerClock&) = delete;
  SchedulerClock& operator=(const SchedulerClock&) = delete;

  void RunTo(Millis real_ms) override { scheduler_.CatchUp(real_ms); }
  bool NextDue(Millis& real_ms) const override { return scheduler_.NextDue(real_ms); }

 private:
  Scheduler& scheduler_;
};

}  // namespace vorn
