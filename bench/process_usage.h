// What this process has used so far: its CPU time (all its threads, user
// and system, in seconds) and its peak resident memory (maxrss, in
// megabytes).
#pragma once

namespace vorn::bench {

double CpuSeconds();
double PeakMegabytes();

}  // namespace vorn::bench
