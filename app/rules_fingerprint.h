// The rules' fingerprint: what this program's rules of play do, as one
// number, written in every replay's header (docs/replays.md).
//
// It is the hash of a short reference run played through the main window
// headless (HeadlessForm): Game A started by the key 1, a catcher taking
// every enemy it can up to 12 points with a pause on the way, then none, so
// that the misses come and the game over; then Game B started by the pad's
// back button from 198 points with a miss on the counter, the catcher
// taking enemies to the bonus at 200 and 3 points beyond, then the misses
// and the game over. The state hash (replay/state_hash.h) after each input
// and at each timer event, folded in order, is the fingerprint. So each
// edition (native, WebAssembly, Windows) computes its own from its own
// code: a changed rule changes it, an edited comment does not.
//
// RulesFingerprint runs it once per process, at the first call (a
// millisecond or so; docs/benchmarks.md), and then answers from memory.
#pragma once

#include <cstdint>
#include <functional>

#include "app/Unit1.h"

namespace vorn {

uint64_t RulesFingerprint();

// The reference run itself, telling `after_step` after each input and each
// timer event (for its tests); returns the fingerprint.
uint64_t RunReferenceGames(const std::function<void(TForm1& form)>& after_step);

}  // namespace vorn
