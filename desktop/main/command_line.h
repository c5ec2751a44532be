// The program's command line, read before anything of Qt exists, so that
// --help and --version answer without a display.
//
// ReadCommandLine looks at every argument and says what the program does:
// run (the arguments go on to QApplication unchanged), or print a text and
// end with a status. The program's own options are --help (-h) and
// --version; Qt's own options that the program has always accepted
// (-platform NAME, -style NAME, -reverse...; with one dash or two, a value
// as the next argument or after "=") are let through for Qt to take. Any
// other argument, or a Qt option without its value, is an error: one line
// naming it and pointing to --help, for standard error, status 2. Nothing
// here touches the system; the caller prints and exits.
#pragma once

#include <string>

namespace vorn {

struct CommandLine {
  enum class Action { Run, Print, Fail };
  Action action = Action::Run;
  // The text for standard output (Print) or standard error (Fail), each
  // line ending in a newline.
  std::string text;
  // The exit status of Print (0) and Fail (2).
  int status = 0;
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

}  // namespace vorn
