// How virtual time moves for each timed line of a script, before the line
// acts: the one rule every player of scripts and replays follows (vorn-trace,
// the verifier, a replay watched in the window).
//
// For a line at time T the events due before T fire at their times, so that
// its input comes before the events due at T itself; `end` fires those too.
// `T catchup D` plays a late wake-up of the program's event loop as it
// happened: the events due before D fire at their times, then every event
// due by T fires once, its handler seeing the clock at T (Scheduler::CatchUp).
#pragma once

#include "platform/scheduler.h"
#include "replay/script.h"

namespace vorn {

void AdvanceForLine(Scheduler& scheduler, const Command& line);

}  // namespace vorn
