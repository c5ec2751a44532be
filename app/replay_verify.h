// VerifyReplay: plays a replay headless (HeadlessForm) and says whether the
// game its inputs make is the game its header and checkpoints describe
// (docs/replays.md, "Verifying").
//
// The replay must be one ReadReplay (replay/replay_file.h) accepts. It is
// played line by line as AdvanceForLine says, each input through PlayInput,
// each checkpoint's hash compared with the state's at its time, up to the
// first game over, the game's end, whose state is hashed as the recorder
// hashed it. The verdict holds what the game made and where it first parted
// from the replay. It agrees when the rules' fingerprints are the same, the
// game over came at the end line's time in the header's game with its score,
// misses and final hash, and every checkpoint agreed (a checkpoint the game
// over came before does not).
#pragma once

#include <cstdint>
#include <optional>

#include "replay/script.h"

namespace vorn {

struct ReplayVerdict {
  uint64_t rules = 0;  // this program's fingerprint
  bool rules_agree = false;
  // The first game over, if it came: when, in which game, what it made.
  std::optional<Millis> over_at;
  int32_t game = 0;
  int32_t score = 0;
  int32_t misses = 0;
  uint64_t final_state = 0;
  Millis end_at = 0;    // the end line's time
  int checkpoints = 0;  // the replay's
  int agreed = 0;       // the checkpoints that agreed before the first that did not
  std::optional<Millis> first_differing;
  std::optional<Millis> last_agreed;

  bool OverAtEnd() const { return over_at && *over_at == end_at; }
  bool Agrees(const ReplayHeader& header) const;
};

ReplayVerdict VerifyReplay(const Script& replay);

}  // namespace vorn
