#include "app/replay_report.h"

#include <sstream>

#include "game/game_state.h"
#include "replay/state_hash.h"

namespace vorn {

namespace {

std::string GameName(int32_t mode) { return mode == kModeGameB ? "Game B" : "Game A"; }

std::string Made(int32_t game, int32_t score, int32_t misses) {
  return GameName(game) + ", " + std::to_string(score) + " points, " + std::to_string(misses) + " half misses";
}

const char* Agreement(bool agrees) { return agrees ? "agree" : "differ"; }

}  // namespace

std::string ReplayReport(const Script& replay, const ReplayVerdict& v) {
  std::ostringstream out;
  const ReplayHeader& h = replay.header;
  out << "replay: " << Made(h.game, *h.score, *h.misses) << ", played " << (h.date.empty() ? "?" : h.date) << " with "
      << (h.program.empty() ? "?" : h.program) << "\n";
  out << "rules: " << Agreement(v.rules_agree);
  if (!v.rules_agree) out << " (the replay's " << HashText(*h.rules) << ", this program's " << HashText(v.rules) << ")";
  out << "\n";
  if (!v.over_at) {
    out << "game: no game over by " << v.end_at << " ms, where the replay ends\n";
  } else {
    const bool agrees = v.game == h.game && v.score == *h.score && v.misses == *h.misses && v.OverAtEnd();
    out << "game: " << Made(v.game, v.score, v.misses) << ", over at " << *v.over_at << " ms: " << Agreement(agrees);
    if (!v.OverAtEnd()) out << " (the replay ends at " << v.end_at << " ms)";
    out << "\n";
    out << "final state: " << Agreement(v.final_state == *h.final_state) << "\n";
  }
  out << "checkpoints: ";
  if (!v.first_differing) {
    out << "all " << v.checkpoints << " agree";
    if (v.last_agreed) out << " (the last at " << *v.last_agreed << " ms)";
  } else {
    out << "the one at " << *v.first_differing << " ms differs (" << v.agreed << " of " << v.checkpoints
        << " agreed before it";
    if (v.last_agreed) out << ", the last at " << *v.last_agreed << " ms";
    out << ")";
  }
  out << "\n" << (v.Agrees(h) ? "verified" : "not verified") << "\n";
  return out.str();
}

}  // namespace vorn
