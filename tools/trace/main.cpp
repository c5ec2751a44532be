// vorn-trace: plays a timed script through the main window headless, in
// virtual time, and prints the trace (docs/trace.md).
#include <iostream>
#include <string>
#include <vector>

#include "tools/trace/cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return vorn::trace::TraceMain(args, std::cin, std::cout, std::cerr);
}
