#include "bench/figure.h"

#include <cstdio>

namespace vorn::bench {

void PrintFigure(const Figure& figure) {
  std::string values;
  for (const auto& [name, value] : figure.values) {
    if (!values.empty()) values += ", ";
    char number[64];
    const bool whole = value >= 1000 || value == double(static_cast<long long>(value));
    std::snprintf(number, sizeof number, whole ? "%.0f" : "%.3f", value);
    values += name + " " + number + (figure.unit.empty() ? "" : " " + figure.unit);
  }
  if (figure.target.empty()) {
    std::printf("figure | %s | %s | no target | -\n", figure.what.c_str(), values.c_str());
  } else {
    std::printf("figure | %s | %s | target %s | %s\n", figure.what.c_str(), values.c_str(), figure.target.c_str(),
                figure.met ? "met" : "MISSED");
  }
  std::fflush(stdout);
}

}  // namespace vorn::bench
