// Summary: the median, the 99th percentile and the worst (largest) of a
// series of measurements; all 0 for an empty series.
#pragma once

#include <cstddef>
#include <vector>

namespace vorn::bench {

struct Summary {
  size_t count = 0;
  double median = 0;
  double p99 = 0;
  double worst = 0;
};

Summary Summarise(std::vector<double> values);

}  // namespace vorn::bench
