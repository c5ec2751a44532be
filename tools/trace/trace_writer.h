// TraceWriter: writes one trace line, "T text", where T is the scheduler's
// virtual time in milliseconds. The scheduler and the stream must outlive it.
#pragma once

#include <ostream>
#include <string_view>

#include "platform/scheduler.h"

namespace vorn::trace {

class TraceWriter {
 public:
  TraceWriter(const Scheduler& scheduler, std::ostream& out) : scheduler_(scheduler), out_(out) {}

  void Line(std::string_view text) { out_ << scheduler_.Now() << ' ' << text << '\n'; }

 private:
  const Scheduler& scheduler_;
  std::ostream& out_;
};

}  // namespace vorn::trace
