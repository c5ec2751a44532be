// GameClock: the time of day as a game reads it, so that a replay can give
// the game the very same times.
//
// Between games it reads the wall clock it is given (the computer's clock,
// or a headless run's). From the start of a game (Anchor) it runs with the
// scheduler's virtual time from the time of day it was anchored at: a replay
// anchored at the same time of day at its own start reads the same times at
// the same virtual times. While it follows the wall clock (the default), a
// read that finds the wall clock strayed from it by more than kTolerance
// (the computer's clock was set, daylight-saving time began or ended, the
// two clocks drifted apart) takes the wall clock's time again, if
// `may_reanchor` allows it now (the recorder can mark this moment in the
// replay; else a later read does it), and tells `on_reanchor` the time it
// took: the hen follows the computer's clock within the tolerance. Release
// ends the game's clock. The wall clock and the scheduler must outlive it.
#pragma once

#include <functional>

#include "platform/scheduler.h"
#include "platform/time_of_day.h"

namespace vorn {

class GameClock : public TimeOfDaySource {
 public:
  static constexpr Millis kTolerance = 100;

  GameClock(const TimeOfDaySource& wall, const Scheduler& scheduler) : wall_(wall), scheduler_(scheduler) {}

  // Reading may take the wall clock's time again (see above): the clock is
  // logically what it reads, so this is a const read.
  TimeOfDay Now() const override;
  CalendarDate Today() const override { return wall_.Today(); }

  // From now on the clock reads `time` plus the virtual time since.
  void Anchor(TimeOfDay time);
  void AnchorAtWall() { Anchor(wall_.Now()); }
  // The wall clock again.
  void Release() { anchored_ = false; }
  bool Anchored() const { return anchored_; }
  // False while a replay plays in the window: only its own times count.
  void SetFollowsWall(bool follows) { follows_wall_ = follows; }
  bool FollowsWall() const { return follows_wall_; }

  std::function<bool()> may_reanchor;
  std::function<void(const TimeOfDay&)> on_reanchor;

 private:
  const TimeOfDaySource& wall_;
  const Scheduler& scheduler_;
  bool anchored_ = false;
  bool follows_wall_ = true;
  mutable Millis anchor_ms_ = 0;  // the time of day anchored at, ms since midnight
  mutable Millis anchor_at_ = 0;  // the virtual time it was anchored at
};

}  // namespace vorn
