// The CPU share of this process over windows of time, measured while the
// event loop runs: after a warm-up of 2 s (`started` is called then), `runs`
// windows of `seconds` each, each the CPU time of the process (all its
// threads, getrusage) over the wall time, in percent of one core. Runs the
// event loop itself and ends it after the last window. `before_window`, when
// given, is called with each window's index (0 .. runs - 1) just before that
// window begins, so that a run can change what it measures between windows.
#pragma once

#include <functional>
#include <vector>

namespace vorn::bench {

struct CpuShares {
  std::vector<double> shares;  // one for each window, in order
  int status = 0;              // the event loop's exit status
};

CpuShares MeasureCpuShares(int seconds, int runs, const std::function<void()>& started = {},
                           const std::function<void(int)>& before_window = {});

}  // namespace vorn::bench
