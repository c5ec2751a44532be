// TTimer: an interval timer on the program's Scheduler.
//
// Interval in whole milliseconds, Enabled, and the OnTimer handler, called
// with the timer itself. While enabled with a non-zero interval and a handler
// it fires about every Interval ms; it never stops by itself. Every timing
// rule (fresh periods, unchanged values, dropped events, no backlog, ties) is
// the Scheduler's; this class only holds the values and forwards changes.
// A timer registers with its scheduler for its whole life and must be
// destroyed before it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scheduler.h"

namespace vorn {

class TTimer {
 public:
  TTimer(Scheduler& scheduler, std::string name, int interval = 1000);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  const std::string& Name() const { return name_; }

  int Interval() const { return interval_; }
  void SetInterval(int interval);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void(TTimer&)> OnTimer;

  // When the current period ends (valid while Armed(); while the scheduler
  // is paused, as if it were resumed at the moment of the pause).
  bool Armed() const { return armed_; }
  Millis Due() const { return due_; }

 private:
  friend class Scheduler;
  bool Runs() const { return enabled_ && interval_ > 0; }

  Scheduler& scheduler_;
  std::string name_;
  int interval_;
  bool enabled_ = false;
  // Scheduler bookkeeping: the pending event and when its period started.
  bool armed_ = false;
  Millis due_ = 0;
  uint64_t sequence_ = 0;
};

}  // namespace vorn
