// The perfect player's one decision, shared by the whole-game simulation and
// the benchmarks: where the basket must stand for the next enemy event.
#pragma once

#include "display/segments.h"
#include "game/game_state.h"

namespace vorn::testing {

// The lane the next enemy event will work on if it finds no empty lane to
// fill first, when that lane's lowest enemy stands at the foot; 0 otherwise
// (the basket may stay where it is). Read right after an event.
inline int NextCatch(const GameState& s, const Segments& seg) {
  int lane = s.Lane;
  for (int i = 0; i < 4; ++i, lane = lane % 4 + 1) {
    if (lane == s.DisabledLane) continue;
    bool holds = false;
    for (int step = 1; step <= 5; ++step) holds = holds || seg.EnemyImg[lane][step]->Visible();
    if (holds) return seg.EnemyImg[lane][5]->Visible() ? lane : 0;
  }
  return 0;
}

}  // namespace vorn::testing
