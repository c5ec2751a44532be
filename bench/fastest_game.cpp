#include "bench/fastest_game.h"

#include "tests/perfect_player.h"

namespace vorn::bench {

void PutScoreAtTop(TForm1& form) {
  form.State().Score = 999;
  form.GameCore().TrasformaScore(form.State().Score);
}

void StartGameBAtTop(TForm1& form) {
  form.GameCore().Puls_GameBMouseDown(TMouseButton::Left);
  form.GameCore().Puls_GameBMouseUp(TMouseButton::Left);
  PutScoreAtTop(form);
}

uint16_t PerfectKey(TForm1& form) {
  const GameState& s = form.State();
  if (!s.Playing) return 0;
  const int target = testing::NextCatch(s, form.Groups());
  if (target == 0 || target == s.WolfPos) return 0;
  return form.Keys().KeyCode[target];
}

int LanesHoldingEnemies(TForm1& form) {
  int lanes = 0;
  for (int lane = 1; lane <= 4; ++lane) {
    bool holds = false;
    for (int step = 1; step <= 5; ++step) holds = holds || form.Groups().EnemyImg[lane][step]->Visible();
    lanes += holds ? 1 : 0;
  }
  return lanes;
}

}  // namespace vorn::bench
