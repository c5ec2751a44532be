// vorn-trace: plays a timed script through the main window headless, in
// virtual time, and prints the trace (docs/trace.md).
#include <iostream>
#include <string>
#include <vector>

#include "tools/trace/cli.h"
#include "tools/trace/input_file.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // The same bytes in and out on every system: no line ends turned into
  // CR LF or back.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  const std::vector<std::string> args(argv + 1, argv + argc);
  vorn::trace::InputFile standard_input;
  return vorn::trace::TraceMain(args, standard_input, std::cout, std::cerr);
}
