// RunScript: plays a script through the main window, headless, and writes
// the trace of everything the player would see and hear.
//
// Each run builds a fresh main window (TForm1) as the program does, with the
// program's own game code, on a virtual-time scheduler: a time of day that
// starts at the script's clock and runs on with virtual time, a window that
// is only numbers, plain pictures (display/plain_pictures.h), a store in memory that
// holds the script's store entries, and a recording sound library in which
// all seven samples are present. Nothing outside the process is touched.
// Start-up is traced from time 0: FormCreate, then the sound switched on and
// the samples loaded as PLAY does with a sound mode chosen, then the state
// the script starts from (TForm1::SetUpReplay). Then each timed line in
// turn: virtual time moves as replay/line_timing.h says (the timer events
// due before its time fire, so inputs come before the events due at the same
// millisecond; `end` fires the events due up to and at its time), then its
// input is handled (TForm1::PlayInput); `dump` and `end` write the state
// line, `end` stops the run. A replay's `check` lines print nothing.
#pragma once

#include <ostream>

#include "replay/script.h"

namespace vorn::trace {

void RunScript(const Script& script, std::ostream& out);

}  // namespace vorn::trace
