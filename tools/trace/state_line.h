// The state line of a trace: "state GameMode=.. Playing=0|1 Score=..
// Misses=.. Lane=.. DisabledLane=.. WolfPos=.. MaxEnemies=.. MoveEnabled=0|1
// KeyHeld=0|1 HiscoreA=.. HiscoreB=..", the fields as the game holds them.
#pragma once

#include <string>

#include "game/game_state.h"

namespace vorn::trace {

std::string StateLine(const GameState& state);

}  // namespace vorn::trace
