// replay_maker: the replay of a game played by the native main window, for
// the test that verifies it in the browser edition (tests/web/
// replay_exchange.mjs): RecordedGame's Game A (held buttons, letters, the
// keypad, the pad, a pause, the keyboard lost, the computer's clock set on,
// an event loop waking late) to its game over, and its replay as kept.
//   replay_maker SEED     the last game's replay on standard output
#include <cstdlib>
#include <iostream>
#include <string>

#include "replay/replay_names.h"
#include "tests/recorded_game.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: replay_maker SEED\n";
    return 2;
  }
  const vorn::testing::RecordedGame game(uint32_t(std::strtoul(argv[1], nullptr, 10)));
  const auto& kept = game.live.replays.texts;
  const auto last = kept.find(std::string(vorn::replay_name::kLast));
  if (last == kept.end()) {
    std::cerr << "replay_maker: the game kept no replay\n";
    return 1;
  }
  std::cout << last->second;
  return 0;
}
