#include "tools/trace/cli.h"

#include <optional>

#include "replay/script.h"
#include "tools/trace/input_file.h"
#include "tools/trace/runner.h"
#include "tools/trace/verify.h"

namespace vorn::trace {

namespace {

constexpr int kFailed = 2;

}  // namespace

int TraceMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (args.size() == 2 && args[0] == "--verify") return VerifyMain(args[1], in, out, err);
  if (args.size() != 1) {
    err << "usage: vorn-trace SCRIPT   (or - to read the script from standard input)\n"
           "       vorn-trace --verify REPLAY\n";
    return kFailed;
  }
  const std::string& path = args[0];
  const bool standard_input = path == "-";
  std::optional<InputFile> file;
  if (!standard_input) file.emplace(path);
  std::istream& source = file ? *file : in;
  const Result<Script> script = ParseScript(source);
  // A failed read (or open) ends the script early: what was read is not
  // the script.
  if (source.bad()) {
    err << "vorn-trace: cannot read " << (standard_input ? "standard input" : path) << "\n";
    return kFailed;
  }
  if (!script.ok()) {
    err << "vorn-trace: " << (standard_input ? "<stdin>" : path) << ": " << script.error() << "\n";
    return kFailed;
  }
  RunScript(script.value(), out);
  return 0;
}

}  // namespace vorn::trace
