#include "app/replay_verify.h"

#include "app/headless_form.h"
#include "app/rules_fingerprint.h"
#include "replay/line_timing.h"

namespace vorn {

bool ReplayVerdict::Agrees(const ReplayHeader& header) const {
  return rules_agree && OverAtEnd() && game == header.game && header.score == score && header.misses == misses &&
         header.final_state == final_state && !first_differing;
}

ReplayVerdict VerifyReplay(const Script& replay) {
  ReplayVerdict verdict;
  verdict.rules = RulesFingerprint();
  verdict.rules_agree = replay.header.rules == verdict.rules;
  verdict.end_at = replay.commands.back().time;

  HeadlessForm f(replay.store, replay.clock);
  f.form.SetUpReplay(replay);
  f.form.on_game_over = [&verdict, &f] {
    if (verdict.over_at) return;
    const GameState& s = f.form.State();
    verdict.over_at = f.scheduler.Now();
    verdict.game = s.GameMode;
    verdict.score = s.Score;
    verdict.misses = s.Misses;
    verdict.final_state = StateHash(f.form.PlayView(), f.scheduler.Now());
  };
  for (const Command& line : replay.commands) {
    if (line.action == Action::Check) ++verdict.checkpoints;
    // After the game over nothing is played: a checkpoint still to come
    // differs, and the end line's time says whether it came where the
    // replay says.
    if (verdict.over_at) {
      if (line.action == Action::Check && !verdict.first_differing) verdict.first_differing = line.time;
      continue;
    }
    AdvanceForLine(f.scheduler, line);
    if (line.action == Action::Check && !verdict.first_differing) {
      if (StateHash(f.form.PlayView(), line.time) == line.hash) {
        ++verdict.agreed;
        verdict.last_agreed = line.time;
      } else {
        verdict.first_differing = line.time;
      }
    } else if (line.action == Action::Clock) {
      f.clock.Set(line.clock);
    }
    f.form.PlayInput(line);
  }
  return verdict;
}

}  // namespace vorn
