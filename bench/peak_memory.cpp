#include "bench/peak_memory.h"

#include <sys/resource.h>

namespace vorn::bench {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace vorn::bench
