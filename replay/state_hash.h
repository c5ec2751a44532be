// The state of play as one number, for a replay's checkpoints
// (docs/replays.md) and the rules' fingerprint (app/rules_fingerprint.h).
//
// StateHash(view, at) is 64-bit FNV-1a over, in this order: the fields of
// the game state record but the two best scores (they change nothing in
// play, and another running copy may raise them); the visibility of each of
// the 75 controls in catalogue order; the glyph each digit position shows
// (0..9, 10 for none, 11 for any other picture); for each of the nine
// timers in the order GameTimers lists them, 0 when it is disabled, else 1,
// its interval and the milliseconds from `at` to its next event (-1 when it
// has none armed); whether the scheduler is paused; the random state. Every
// number goes in as 8 bytes, the least significant first, so that every
// edition of the program computes the same. The parts of the view belong to
// the main window and must outlive the view.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "display/main_controls.h"
#include "display/segments.h"
#include "game/game_state.h"
#include "game/game_timers.h"
#include "game/random.h"
#include "platform/scheduler.h"

namespace vorn {

// What a state hash reads of the main window.
struct GameView {
  const GameState& state;
  const MainControls& controls;
  const Segments& segments;
  const GameTimers& timers;
  const RandomSource& random;
  const Scheduler& scheduler;
};

// 64-bit FNV-1a, fed whole numbers (8 bytes each, least significant first).
class Fnv1a {
 public:
  void Add(uint64_t value);
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037u;
};

uint64_t StateHash(const GameView& view, Millis at);

// A hash as a replay writes it: 16 lowercase hexadecimal digits.
std::string HashText(uint64_t hash);
// Reads exactly that form; false for anything else.
bool ParseHashText(std::string_view text, uint64_t& hash);

}  // namespace vorn
