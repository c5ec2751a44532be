// ReplayPace: where a replay watched in the window stands in its own time
// as real time runs on (docs/replays.md, "Watching a replay").
//
// It runs at `speed` replay milliseconds a real millisecond. It holds where
// it stands while paused, and from its start, a resume or a change of speed
// until the next real time it is told, then takes up from there: none of
// these makes the replay jump, however late the first real time comes. Real
// times are those of the front end's driver (platform/clock_driven.h) and
// never go backwards; the replay's time never does either.
#pragma once

#include <array>
#include <optional>

#include "platform/scheduler.h"

namespace vorn {

// The speeds a replay is watched at, in replay ms a real ms.
inline constexpr std::array<int, 3> kReplaySpeeds{1, 2, 4};
// The speed of kReplaySpeeds nearest to `speed` (the slower of two as near).
int NearestReplaySpeed(int speed);

class ReplayPace {
 public:
  // At replay time 0, `real_now` the latest real time told to the driven
  // one; it takes up at the next real time told.
  ReplayPace(int speed, Millis real_now) : speed_(NearestReplaySpeed(speed)), last_real_(real_now) {}

  int Speed() const { return speed_; }
  void SetSpeed(int speed);
  void Pause();
  void Resume();
  bool Paused() const { return paused_; }

  // The real time `real` has come: the replay's time then.
  Millis Follow(Millis real);
  // Where the replay stands: the time Follow last gave (0 before).
  Millis Now() const { return now_; }
  // The real time at which the replay reaches `at` (not before Now()): none
  // while paused; the latest real time told while it waits to take up (it
  // takes up at once).
  std::optional<Millis> RealAt(Millis at) const;

 private:
  int speed_;
  bool paused_ = false;
  std::optional<Millis> real_base_;  // the real time it took up at; none while it holds
  Millis replay_base_ = 0;           // its time then
  Millis now_ = 0;
  Millis last_real_;
};

}  // namespace vorn
