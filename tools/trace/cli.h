// TraceMain: the command line of vorn-trace.
//
//   vorn-trace SCRIPT     plays the script file SCRIPT (a pipe, a FIFO or
//                         /dev/stdin too)
//   vorn-trace -          plays the script read from `in`
//   vorn-trace --verify REPLAY   verifies a replay (tools/trace/verify.h)
// The trace goes to `out`. Returns 0 after a run; returns 2, with one line
// on `err` and nothing on `out`, when the arguments are wrong, the file
// cannot be read (a folder among them), the script is malformed or goes
// beyond the limits of script.h (the message names the line). `in` is
// standard input: a read of it that fails must leave it bad, as InputFile
// does (input_file.h).
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace vorn::trace {

int TraceMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace vorn::trace
