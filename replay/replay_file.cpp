/*
 * Checks a replay's text in stages: its size, its bytes, its form as a script, then its header and
 * closing line. The first stage to fail ends the read with its own message, so each later one can
 * rely on what came before. A script that passes them all is returned as parsed.
 */
#include "replay/replay_file.h"

#include <sstream>
#include <string>

namespace vorn {

namespace {

// The first byte that is not text, as "byte 0x00 at offset 12 (line 2)";
// empty when all of it is text.
std::string NotText(std::string_view text) {
  int line = 1;
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that a byte such as 0xc3 counts as 195 and fails the range test below, and its
    // halves, 12 and 3, are valid indexes into kDigits.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') ++line;
    if (c == '\n' || c == '\r' || c == '\t' || (c >= 0x20 && c < 0x7f)) continue;
    static constexpr char kDigits[] = "0123456789abcdef";
    return std::string("byte 0x") + kDigits[c >> 4] + kDigits[c & 0xf] + " at offset " + std::to_string(i) + " (line " +
           std::to_string(line) + ")";
  }
  return "";
}

// Why `replay` is no replay this program reads; empty when it is one.
std::string WhatIsWrong(const Script& replay) {
  const ReplayHeader& h = replay.header;
  if (h.format == 0) return "not a replay: it has no 'replay' line";
  if (h.format > kReplayFormat) {
    return "a replay of format " + std::to_string(h.format) + ", newer than this program reads (" +
           std::to_string(kReplayFormat) + ")";
  }
  if (!h.rules) return "the replay has no 'rules' line";
  if (h.game == 0) return "the replay has no 'game' line";
  if (!h.score) return "the replay has no 'score' line";
  if (!h.misses) return "the replay has no 'misses' line";
  if (!h.final_state) return "the replay has no 'final' line";
  // The empty test must come first, since back() on an empty container is undefined.
  if (replay.commands.empty() || replay.commands.back().action != Action::End) {
    return "the replay has no 'end' line: it is cut short";
  }
  return "";
}

}  // namespace

Result<Script> ReadReplay(std::string_view text) {
  // Comes before the scan and the copy into the stream, so that neither runs on text over the
  // limit.
  if (text.size() > kMaxReplayBytes) {
    return Result<Script>::Fail("larger than " + std::to_string(kMaxReplayBytes >> 20) + " MB: no replay of ours");
  }
  if (const std::string where = NotText(text); !where.empty()) {
    return Result<Script>::Fail("not a replay: it holds what is not text, " + where);
  }
  std::istringstream in{std::string(text)};
  Result<Script> script = ParseScript(in);
  if (!script.ok()) return script;
  if (const std::string wrong = WhatIsWrong(script.value()); !wrong.empty()) return Result<Script>::Fail(wrong);
  return script;
}

}  // namespace vorn
