#include "tools/trace/verify.h"

#include <optional>
#include <vector>

#include "app/replay_report.h"
#include "app/replay_verify.h"
#include "replay/replay_file.h"
#include "tools/trace/input_file.h"

namespace vorn::trace {

namespace {

constexpr int kVerified = 0;
constexpr int kNotVerified = 1;
constexpr int kUnreadable = 2;

// All of `in`, or its first `most` + 1 bytes when it is longer; false when
// a read fails (InputFile says so, in every build).
bool ReadAtMost(std::istream& in, size_t most, std::string& text) {
  // On the heap: the WebAssembly runner's stack may be small.
  std::vector<char> buffer(size_t(1) << 16);
  while (text.size() <= most && (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0)) {
    text.append(buffer.data(), size_t(in.gcount()));
  }
  return !in.bad();
}

}  // namespace

int VerifyMain(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err) {
  const bool standard_input = path == "-";
  const std::string shown = standard_input ? "<stdin>" : path;
  std::optional<InputFile> file;
  if (!standard_input) file.emplace(path);
  std::string text;
  if (!ReadAtMost(file ? *file : in, kMaxReplayBytes, text)) {
    err << "vorn-trace: cannot read " << (standard_input ? "standard input" : path) << "\n";
    return kUnreadable;
  }
  const Result<Script> replay = ReadReplay(text);
  if (!replay.ok()) {
    err << "vorn-trace: " << shown << ": " << replay.error() << "\n";
    return kUnreadable;
  }
  const ReplayVerdict verdict = VerifyReplay(replay.value());
  out << ReplayReport(replay.value(), verdict);
  return verdict.Agrees(replay.value().header) ? kVerified : kNotVerified;
}

}  // namespace vorn::trace
