/*
 * Steps the scheduler up to a line: a check at 500, by the default case, leaves an event due at
 * 500 unfired.
 */
#include "replay/line_timing.h"

namespace vorn {

void AdvanceForLine(Scheduler& scheduler, const Command& line) {
  switch (line.action) {
    case Action::End:
      scheduler.AdvanceTo(line.time);
      break;
    case Action::Catchup:
      scheduler.AdvanceBefore(line.from);
      scheduler.CatchUp(line.time);
      break;
    default:
      scheduler.AdvanceBefore(line.time);
      break;
  }
}

}  // namespace vorn
