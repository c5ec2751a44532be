#include "bench/process_usage.h"

#include <sys/resource.h>

namespace vorn::bench {

namespace {

rusage Usage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage;
}

}  // namespace

double CpuSeconds() {
  const rusage usage = Usage();
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakMegabytes() { return double(Usage().ru_maxrss) / 1024.0; }  // kilobytes on Linux

}  // namespace vorn::bench
