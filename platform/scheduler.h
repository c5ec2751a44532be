// Scheduler: the one clock and event queue behind every TTimer.
//
// Time is virtual: a whole number of milliseconds that only moves when the
// owner calls AdvanceTo / AdvanceBefore. The program's event-loop driver
// keeps it in step with a monotonic clock; tests and headless tools move it
// by hand. The scheduler owns every timer rule:
//   - enabling a stopped timer (or giving an enabled one a new interval)
//     starts a fresh period counted from that moment; the first event comes
//     one interval later, never inside the call itself;
//   - setting the value a timer already has changes nothing;
//   - disabling a timer, or setting its interval to 0, drops any event that
//     was already due;
//   - periods that pass while the caller was busy give one event, not a
//     backlog: the next period keeps its phase and skips what was missed;
//   - an interval of 1 ms fires 1 ms after the call that started it, that is
//     as soon as the running handler has returned and the loop runs again;
//   - events fire one at a time, earliest due first; events due at the same
//     millisecond fire in the order in which their current periods started;
//     a handler runs to its end before the next event starts, and may
//     enable, disable or re-time any timer, its own included.
// The scheduler can be paused: while paused no event fires and every armed
// timer keeps the time it had left at the pause; at the resume each event
// comes that long after the resume, ties keeping their order, so a paused
// run is the unpaused run shifted by the length of the pause. A period
// started while paused (a timer enabled, or given a new interval) counts
// from the resume. Pausing and resuming change no timer's settings: the
// observer is not told of them.
// Timers register themselves with the scheduler and must not outlive it.
// An observer may watch every change of a timer's state (for traces).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vorn {

class TTimer;

using Millis = int64_t;

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  Millis Now() const { return now_; }

  // Fires, in order, every event due at or before `time`, then sets the
  // clock to `time` (the clock never goes backwards).
  void AdvanceTo(Millis time);
  // Fires every event due strictly before `time`, then sets the clock to
  // `time`: what happens next at `time` (an input) comes before the events
  // due at that same millisecond.
  void AdvanceBefore(Millis time);
  // For the real event loop: sets the clock to `time` at once, then fires
  // each timer whose event is due by then exactly once, however many of its
  // periods have passed (no backlog); handlers see the clock at `time`.
  void CatchUp(Millis time);

  // The due time of the earliest pending event, or false when none is armed
  // or the scheduler is paused.
  bool NextDue(Millis& due) const;

  // Pause stops every timer where it stands; Resume lets them run on with
  // the time they had left (see above). Pausing a paused scheduler, or
  // resuming a running one, changes nothing. The clock itself keeps moving
  // with the Advance calls while paused. Both are for inputs, never for a
  // timer's handler.
  void Pause();
  void Resume();
  bool Paused() const { return paused_; }

  // Called whenever the earliest due time may have changed outside of an
  // Advance call (a handler of an input re-timed a timer): the event-loop
  // driver re-arms its wake-up.
  std::function<void()> on_schedule_changed;

  // Told just before each event fires, with the clock already at the time
  // its handler sees (Now()) and `due`, the time the event was due: the same
  // time, or an earlier one when the event is late (CatchUp). The firing
  // timer still shows that due time. For recording a game's timing
  // (replay/recorder.h); it must not touch any timer.
  std::function<void(Millis due)> on_event;

  // Told of every change of a timer's enabled state or interval.
  struct Observer {
    virtual ~Observer() = default;
    virtual void TimerEnabledChanged(const TTimer& timer) = 0;
    virtual void TimerIntervalChanged(const TTimer& timer) = 0;
  };
  void SetObserver(Observer* observer) { observer_ = observer; }

 private:
  friend class TTimer;
  void Register(TTimer* timer);
  void Unregister(TTimer* timer);
  // A timer's period starts now (enable, new interval) or stops.
  void StartPeriod(TTimer* timer);
  void StopPeriod(TTimer* timer);
  void NotifyEnabled(const TTimer& timer);
  void NotifyInterval(const TTimer& timer);

  void Advance(Millis time, bool inclusive, bool catch_up);
  TTimer* EarliestDue(Millis time, bool inclusive) const;
  void ScheduleChanged();

  Millis now_ = 0;
  uint64_t next_sequence_ = 0;
  bool advancing_ = false;
  bool paused_ = false;
  Millis paused_at_ = 0;  // the clock at the pause, while paused
  std::vector<TTimer*> timers_;
  Observer* observer_ = nullptr;
};

}  // namespace vorn
