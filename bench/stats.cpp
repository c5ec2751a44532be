#include "bench/stats.h"

#include <algorithm>
#include <cmath>

namespace vorn::bench {

namespace {

// The value below which the fraction `q` of the sorted series lies (nearest
// rank).
double Quantile(const std::vector<double>& sorted, double q) {
  const size_t rank = size_t(std::ceil(q * double(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

Summary Summarise(std::vector<double> values) {
  Summary s;
  s.count = values.size();
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  s.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  s.p99 = Quantile(values, 0.99);
  s.worst = values.back();
  return s;
}

}  // namespace vorn::bench
