// VerifyMain: `vorn-trace --verify REPLAY` (docs/replays.md, "Verifying").
//
// Reads the replay (the file REPLAY through InputFile, or `in` for -), plays
// it headless
// (VerifyReplay) and prints on `out` what it says and what the game made:
// the rules, the game with its score and misses, the final state, the
// checkpoints (all agree, or the first that does not and the last that
// agreed before it), then "verified" or "not verified". Returns 0 when
// everything agrees, 1 when anything does not; 2, with one line on `err`
// and nothing on `out`, when the file cannot be read or is no replay this
// program reads (replay/replay_file.h).
#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace vorn::trace {

int VerifyMain(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace vorn::trace
