#include "tools/trace/cli.h"

#include <fstream>

#include "replay/script.h"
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
  std::ifstream file;
  if (path != "-") {
    file.open(path);
    if (!file) {
      err << "vorn-trace: cannot read " << path << "\n";
      return kFailed;
    }
  }
  const Result<Script> script = ParseScript(path == "-" ? in : file);
  if (!script.ok()) {
    err << "vorn-trace: " << (path == "-" ? "<stdin>" : path) << ": " << script.error() << "\n";
    return kFailed;
  }
  RunScript(script.value(), out);
  return 0;
}

}  // namespace vorn::trace
