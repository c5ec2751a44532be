// FigureReporter: the Google Benchmark programs' reporter. It prints the
// console lines as usual, without colours so that the figure lines
// (bench/figure.h) start their lines; a benchmark program derives its own,
// keeping what it measured as the runs are reported, and prints its figures
// in PrintFigures.
//
// RunBenchmarks is such a program's main: it reads Google Benchmark's flags
// from the command line, runs the benchmarks they name through `reporter`,
// then prints its figures. It returns the program's exit status: 1, with
// Google Benchmark's message, for an argument it does not know.
#pragma once

#include <benchmark/benchmark.h>

namespace vorn::bench {

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  FigureReporter() : ConsoleReporter(OO_Tabular) {}
  virtual void PrintFigures() const = 0;
};

int RunBenchmarks(int argc, char** argv, FigureReporter& reporter);

}  // namespace vorn::bench
