// ReplayReport: the verifier's verdict on a replay as the lines a person
// reads (docs/replays.md, "Verifying"): what the replay says it is, then
// the rules, the game with its score and misses, the final state and the
// checkpoints, each agreeing or not, and last "verified" or "not verified".
// vorn-trace --verify prints them; the page shows them.
//
// `replay` must be the script VerifyReplay judged, as ReadReplay
// (replay/replay_file.h) gave it: its header holds every line ReadReplay
// requires.
#pragma once

#include <string>

#include "app/replay_verify.h"
#include "replay/script.h"

namespace vorn {

// The lines, each ending in '\n'.
std::string ReplayReport(const Script& replay, const ReplayVerdict& verdict);

}  // namespace vorn
