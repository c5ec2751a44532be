// GameState: the one record of game state, shared by every part of the game.
//
// It exists once for the whole run, held by the main window. Every field is
// 0 or false when the program starts; the main window's creation then sets
// GameMode to 3 and loads the two best scores. Lanes and positions count
// 1 NW, 2 NE, 3 SW, 4 SE; steps along a ramp 1 (top) to 5 (foot).
#pragma once

#include <cstdint>

namespace vorn {

enum GameModeValue : int32_t {
  kModeClock = 0,
  kModeGameA = 1,
  kModeGameB = 2,
  kModeLit = 3,
};

struct GameState {
  int32_t GameMode = 0;      // 0 clock, 1 Game A, 2 Game B, 3 all segments lit
  int32_t Score = 0;         // 0..999
  int32_t Misses = 0;        // in half misses, 0..7
  int32_t HiscoreA = 0;      // best Game A score
  int32_t HiscoreB = 0;      // best Game B score
  bool Playing = false;      // a game is in progress
  bool KeyHeld = false;      // a move key is down
  bool MoveEnabled = false;  // the move keys move the wolf
  int32_t WolfPos = 0;       // 0 none, 1..4
  int32_t Lane = 0;          // the lane the next enemy event starts at
  int32_t DisabledLane = 0;  // 0 none, 1..4: the lane without enemies (Game A)
  int32_t MaxEnemies = 0;    // new enemies only while fewer are on the screen
  int32_t MissSide = 0;      // 1 west, 2 east
  int32_t MissStep = 0;      // step of the running miss sequence
  int32_t ChanceStep = 0;    // step of the bonus sequence
};

}  // namespace vorn
