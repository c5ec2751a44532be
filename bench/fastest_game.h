// Game B held at its fastest pace, and the perfect player who keeps it there.
//
// PutScoreAtTop puts the running game's score at 999 and shows it: the top
// of the score, where it stays (a catch at 999 leaves 999) and, in Game B,
// the enemies come every 170 ms while two lanes or more hold them (twice
// that with one lane). StartGameBAtTop presses and releases GAME B as the
// face's button does, then puts the score at the top. A perfect player never
// misses, so the game runs at that pace for as long as it is played.
#pragma once

#include <cstdint>

#include "app/Unit1.h"

namespace vorn::bench {

void PutScoreAtTop(TForm1& form);
void StartGameBAtTop(TForm1& form);

// The move key (a key code 65..90) the perfect player presses now, right
// after an enemy event, or 0 when the basket stands where it must already
// or no game runs.
uint16_t PerfectKey(TForm1& form);

// Lanes holding at least one enemy.
int LanesHoldingEnemies(TForm1& form);

}  // namespace vorn::bench
