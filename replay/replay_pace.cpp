/*
 * Maps real time to replay time from a pair of bases; emptying real_base_ makes the next Follow
 * outside a pause set both anew, so the real time in between is not counted.
 */
#include "replay/replay_pace.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vorn {

int NearestReplaySpeed(int speed) {
  // Apart by 64 bits: any int may be asked for.
  const auto apart = [speed](int s) { return std::abs(int64_t(s) - speed); };
  int nearest = kReplaySpeeds.front();
  for (int s : kReplaySpeeds) {
    // The strict comparison keeps the earlier entry on a tie: 3 gives 2, not 4.
    if (apart(s) < apart(nearest)) nearest = s;
  }
  return nearest;
}

void ReplayPace::SetSpeed(int speed) {
  speed_ = NearestReplaySpeed(speed);
  real_base_.reset();
}

void ReplayPace::Pause() {
  paused_ = true;
  real_base_.reset();
}

void ReplayPace::Resume() { paused_ = false; }

Millis ReplayPace::Follow(Millis real) {
  last_real_ = std::max(last_real_, real);
  if (paused_) return now_;
  if (!real_base_) {
    real_base_ = last_real_;
    replay_base_ = now_;
  }
  now_ = std::max(now_, replay_base_ + (last_real_ - *real_base_) * speed_);
  return now_;
}

std::optional<Millis> ReplayPace::RealAt(Millis at) const {
  if (paused_) return std::nullopt;
  if (!real_base_) return last_real_;
  // Rounded up: at that real time the replay has reached `at`.
  const Millis ahead = std::max<Millis>(0, at - replay_base_);
  // At speed 4, 10 ms ahead takes (10 + 3) / 4 = 3 real ms; after 2 the replay would have gained
  // only 8.
  return std::max(last_real_, *real_base_ + (ahead + speed_ - 1) / speed_);
}

}  // namespace vorn
