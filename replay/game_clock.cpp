/*
 * Derives the time of day from the scheduler time elapsed since the anchor, and moves that anchor
 * to the wall clock within the read itself.
 */
#include "replay/game_clock.h"

namespace vorn {

void GameClock::Anchor(TimeOfDay time) {
  anchored_ = true;
  anchor_ms_ = MillisOfDay(time);
  anchor_at_ = scheduler_.Now();
}

TimeOfDay GameClock::Now() const {
  if (!anchored_) return wall_.Now();
  const Millis now = scheduler_.Now();
  const Millis ms = anchor_ms_ + (now - anchor_at_) % kDayMs;
  if (!follows_wall_) return TimeOfDayAt(ms);
  const TimeOfDay wall = wall_.Now();
  // The difference the short way round the day.
  Millis strayed = (MillisOfDay(wall) - ms) % kDayMs;
  // A remainder keeps its dividend's sign: a wall time of 00:00:01 against 23:59:59 gives
  // -86398000, which becomes 2000 here.
  if (strayed < 0) strayed += kDayMs;
  if (strayed > kDayMs / 2) strayed -= kDayMs;
  if ((strayed > kTolerance || strayed < -kTolerance) && (!may_reanchor || may_reanchor())) {
    anchor_ms_ = MillisOfDay(wall);
    anchor_at_ = now;
    if (on_reanchor) on_reanchor(wall);
    return wall;
  }
  return TimeOfDayAt(ms);
}

}  // namespace vorn
