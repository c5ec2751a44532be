// A replay's text as anyone could make one (a file, a link): read back
// (ReadReplay), and, when it is a replay, written again (FormatScript), which
// must read back to the very same text, and verified headless. Nothing may
// crash, hang or trip the sanitizers. A replay that ends later than ten
// minutes in is read but not played, so that every input stays fast (a
// replay's own bound, 27 hours, plays in well under a second).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/replay_verify.h"
#include "replay/replay_file.h"

namespace {

constexpr vorn::Millis kLatestPlayed = 10 * 60 * 1000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vorn::Result<vorn::Script> replay = vorn::ReadReplay(text);
  if (!replay.ok()) return 0;
  const std::string written = vorn::FormatScript(replay.value());
  const vorn::Result<vorn::Script> again = vorn::ReadReplay(written);
  if (!again.ok() || vorn::FormatScript(again.value()) != written) std::abort();
  if (replay.value().commands.back().time <= kLatestPlayed) vorn::VerifyReplay(replay.value());
  return 0;
}
