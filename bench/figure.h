// Figure: one measured result of a benchmark, printed as one line that
// tools/bench collects into its summary:
//   figure | <what> | median 0.12 ms, worst 0.30 ms | target < 0.2 ms | met
// The values are printed in the order given, each with the figure's unit; a
// figure without a target prints "no target | -" in the last two places.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vorn::bench {

struct Figure {
  std::string what;
  std::vector<std::pair<std::string, double>> values;  // ("median", 0.12), ("worst", 0.30)
  std::string unit;
  std::string target;  // as text, "< 0.2 ms"; empty when there is none
  bool met = false;
};

void PrintFigure(const Figure& figure);

}  // namespace vorn::bench
