// A replay of a Game A started at once and left to run, of this program's
// rules: enough to watch in a window (docs/replays.md).
#pragma once

#include <string>

#include "app/rules_fingerprint.h"
#include "replay/state_hash.h"

namespace vorn::testing {

inline std::string ShortReplay() {
  return "replay 1\nprogram test\nrules " + HashText(RulesFingerprint()) +
         "\ngame A\nscore 0\nmisses 0\nfinal 0000000000000000\n"
         "0 press Puls_GameA\n0 release Puls_GameA\n60000 end\n";
}

}  // namespace vorn::testing
