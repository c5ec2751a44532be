#include "bench/figure_reporter.h"

namespace vorn::bench {

int RunBenchmarks(int argc, char** argv, FigureReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintFigures();
  benchmark::Shutdown();
  return 0;
}

}  // namespace vorn::bench
