// The speed and density schedule: how fast the enemies go and how many may
// be on the screen, from the score, the game and the occupied lanes.
#include "game/game.h"

namespace vorn {

namespace {

// The position of a score within its hundred: the score itself up to 100,
// then 1..100 within each hundred (200 gives 100, 201 gives 1).
int HundredPosition(int score) {
  int p = score;
  while (p > 100) p -= 100;
  return p;
}

int MaxEnemiesFor(int score, int p) {
  struct Row {
    int up_to;
    int max_enemies;
  };
  static constexpr Row kByScore[] = {
      {4, 1}, {9, 2}, {49, 3}, {89, 4}, {100, 5}, {139, 3}, {179, 4}, {200, 5}, {229, 3}, {279, 4}, {300, 5},
  };
  for (const Row& row : kByScore) {
    if (score <= row.up_to) return row.max_enemies;
  }
  if (p < 30) return 3;
  if (p < 70) return 4;
  return 5;
}

int BaseInterval(int p, bool game_a) {
  struct Row {
    int up_to;
    int game_a;
    int game_b;
  };
  static constexpr Row kByPosition[] = {
      {4, 390, 325},  {9, 400, 330},  {19, 380, 320}, {29, 370, 300}, {39, 365, 290},  {49, 355, 280},
      {59, 345, 270}, {69, 335, 260}, {79, 325, 250}, {89, 310, 240}, {100, 290, 230},
  };
  for (const Row& row : kByPosition) {
    if (p <= row.up_to) return game_a ? row.game_a : row.game_b;
  }
  return game_a ? 290 : 230;
}

}  // namespace

void Game::CalcolaTimerGioco() {
  const int p = HundredPosition(s_.Score);
  s_.MaxEnemies = MaxEnemiesFor(s_.Score, p);
  int interval = BaseInterval(p, s_.GameMode == kModeGameA);
  if (s_.Score >= 100) interval -= 60;
  if (LanesHoldingEnemies() == 1) interval *= 2;
  t_.TimerEnemy.SetInterval(interval);
}

}  // namespace vorn
