// ReadReplay: a replay's text read back, whatever it holds (a file of
// anyone's making, a link, a store's text), into the script it is.
//
// The text must be a replay this program reads: at most kMaxReplayBytes
// (platform/replay_store.h);
// text (printable ASCII, tabs, line ends: a replay holds nothing else); a
// script (replay/script.h, within its limits) with a format this program
// reads, `replay 1`; its rules, game, score, misses and final lines; ending
// with `end`. Else it fails, saying in one line what is wrong
// ("line 7: ..." for a line of it). Nothing here throws or grows beyond the
// text's own size.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/replay_store.h"
#include "platform/result.h"
#include "replay/script.h"

namespace vorn {

// The format the recorder writes and the newest this program reads.
inline constexpr int kReplayFormat = 1;

Result<Script> ReadReplay(std::string_view text);

}  // namespace vorn
