#include "platform/scheduler.h"

#include <algorithm>

#include "platform/ttimer.h"

namespace vorn {

void Scheduler::Register(TTimer* timer) { timers_.push_back(timer); }

void Scheduler::Unregister(TTimer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Scheduler::StartPeriod(TTimer* timer) {
  timer->armed_ = true;
  // While paused the period counts from the pause, which the resume moves
  // to its own time.
  timer->due_ = (paused_ ? paused_at_ : now_) + timer->interval_;
  timer->sequence_ = next_sequence_++;
  ScheduleChanged();
}

void Scheduler::StopPeriod(TTimer* timer) {
  if (!timer->armed_) return;
  timer->armed_ = false;
  ScheduleChanged();
}

void Scheduler::NotifyEnabled(const TTimer& timer) {
  if (observer_) observer_->TimerEnabledChanged(timer);
}

void Scheduler::NotifyInterval(const TTimer& timer) {
  if (observer_) observer_->TimerIntervalChanged(timer);
}

void Scheduler::ScheduleChanged() {
  if (!advancing_ && on_schedule_changed) on_schedule_changed();
}

bool Scheduler::NextDue(Millis& due) const {
  const TTimer* first = EarliestDue(INT64_MAX, true);
  if (first == nullptr) return false;
  due = first->due_;
  return true;
}

TTimer* Scheduler::EarliestDue(Millis time, bool inclusive) const {
  if (paused_) return nullptr;
  TTimer* best = nullptr;
  for (TTimer* t : timers_) {
    if (!t->armed_) continue;
    if (inclusive ? t->due_ > time : t->due_ >= time) continue;
    if (best == nullptr || t->due_ < best->due_ || (t->due_ == best->due_ && t->sequence_ < best->sequence_)) {
      best = t;
    }
  }
  return best;
}

void Scheduler::Pause() {
  if (paused_) return;
  paused_ = true;
  paused_at_ = now_;
  ScheduleChanged();
}

void Scheduler::Resume() {
  if (!paused_) return;
  paused_ = false;
  const Millis pause = now_ - paused_at_;
  for (TTimer* t : timers_) {
    if (t->armed_) t->due_ += pause;
  }
  ScheduleChanged();
}

void Scheduler::AdvanceTo(Millis time) { Advance(time, true, false); }

void Scheduler::AdvanceBefore(Millis time) { Advance(time, false, false); }

void Scheduler::CatchUp(Millis time) { Advance(time, true, true); }

void Scheduler::Advance(Millis time, bool inclusive, bool catch_up) {
  if (advancing_) return;  // a handler never runs the loop again
  advancing_ = true;
  if (catch_up) now_ = std::max(now_, time);
  while (TTimer* timer = EarliestDue(time, inclusive)) {
    now_ = std::max(now_, timer->due_);
    if (on_event) on_event(timer->due_);
    // The next period keeps the phase of this one and skips every period
    // that has already passed: one event, however late.
    const Millis interval = timer->interval_;
    const Millis periods = (now_ - timer->due_) / interval + 1;
    timer->due_ += periods * interval;
    timer->sequence_ = next_sequence_++;
    if (timer->OnTimer) timer->OnTimer(*timer);
  }
  now_ = std::max(now_, time);
  advancing_ = false;
}

}  // namespace vorn
