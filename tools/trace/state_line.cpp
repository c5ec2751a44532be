#include "tools/trace/state_line.h"

namespace vorn::trace {

namespace {

std::string Field(const char* name, int32_t value) { return std::string(" ") + name + "=" + std::to_string(value); }

}  // namespace

std::string StateLine(const GameState& s) {
  return "state" + Field("GameMode", s.GameMode) + Field("Playing", s.Playing) + Field("Score", s.Score) +
         Field("Misses", s.Misses) + Field("Lane", s.Lane) + Field("DisabledLane", s.DisabledLane) +
         Field("WolfPos", s.WolfPos) + Field("MaxEnemies", s.MaxEnemies) + Field("MoveEnabled", s.MoveEnabled) +
         Field("KeyHeld", s.KeyHeld) + Field("HiscoreA", s.HiscoreA) + Field("HiscoreB", s.HiscoreB);
}

}  // namespace vorn::trace
