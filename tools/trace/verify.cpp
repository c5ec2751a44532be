#include "tools/trace/verify.h"

#include <optional>

#include "app/replay_verify.h"
#include "game/game_state.h"
#include "replay/replay_file.h"
#include "replay/state_hash.h"
#include "tools/trace/input_file.h"

namespace vorn::trace {

namespace {

constexpr int kVerified = 0;
constexpr int kNotVerified = 1;
constexpr int kUnreadable = 2;

// All of `in`, or its first `most` + 1 bytes when it is longer; false when
// a read fails (InputFile says so, in every build).
bool ReadAtMost(std::istream& in, size_t most, std::string& text) {
  char buffer[1 << 16];
  while (text.size() <= most && (in.read(buffer, sizeof buffer) || in.gcount() > 0)) {
    text.append(buffer, size_t(in.gcount()));
  }
  return !in.bad();
}

std::string GameName(int32_t mode) { return mode == kModeGameB ? "Game B" : "Game A"; }

std::string Made(int32_t game, int32_t score, int32_t misses) {
  return GameName(game) + ", " + std::to_string(score) + " points, " + std::to_string(misses) + " half misses";
}

const char* Agreement(bool agrees) { return agrees ? "agree" : "differ"; }

void Report(const Script& replay, const ReplayVerdict& v, std::ostream& out) {
  const ReplayHeader& h = replay.header;
  out << "replay: " << Made(h.game, *h.score, *h.misses) << ", played " << (h.date.empty() ? "?" : h.date) << " with "
      << (h.program.empty() ? "?" : h.program) << "\n";
  out << "rules: " << Agreement(v.rules_agree);
  if (!v.rules_agree) out << " (the replay's " << HashText(*h.rules) << ", this program's " << HashText(v.rules) << ")";
  out << "\n";
  if (!v.over_at) {
    out << "game: no game over by " << v.end_at << " ms, where the replay ends\n";
  } else {
    const bool agrees = v.game == h.game && v.score == *h.score && v.misses == *h.misses && v.OverAtEnd();
    out << "game: " << Made(v.game, v.score, v.misses) << ", over at " << *v.over_at << " ms: " << Agreement(agrees);
    if (!v.OverAtEnd()) out << " (the replay ends at " << v.end_at << " ms)";
    out << "\n";
    out << "final state: " << Agreement(v.final_state == *h.final_state) << "\n";
  }
  out << "checkpoints: ";
  if (!v.first_differing) {
    out << "all " << v.checkpoints << " agree";
    if (v.last_agreed) out << " (the last at " << *v.last_agreed << " ms)";
  } else {
    out << "the one at " << *v.first_differing << " ms differs (" << v.agreed << " of " << v.checkpoints
        << " agreed before it";
    if (v.last_agreed) out << ", the last at " << *v.last_agreed << " ms";
    out << ")";
  }
  out << "\n" << (v.Agrees(h) ? "verified" : "not verified") << "\n";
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
  Report(replay.value(), verdict, out);
  return verdict.Agrees(replay.value().header) ? kVerified : kNotVerified;
}

}  // namespace vorn::trace
