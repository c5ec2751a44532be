// Starting and abandoning games: GAME A, GAME B and ACL.
#include "game/game.h"

namespace vorn {

Game::Game(GameContext context)
    : s_(context.state),
      seg_(context.segments),
      t_(context.timers),
      random_(context.random),
      sound_(context.sound),
      time_of_day_(context.time_of_day) {}

void Game::BloccaTimers() {
  t_.TimerShip.SetEnabled(false);
  t_.TimerEnemy.SetEnabled(false);
  t_.TimerPoint.SetEnabled(false);
  t_.TimerMissLong.SetEnabled(false);
  t_.TimerMissShort.SetEnabled(false);
  t_.TimerMostraMiss.SetEnabled(false);
  t_.TimerOver.SetEnabled(false);
  t_.TimerChance.SetEnabled(false);
}

void Game::CalcolaNemicoDisattivato() {
  int32_t d = 0;
  do {
    d = random_.RandomBelow(4) + 1;
  } while (d == s_.DisabledLane);
  s_.DisabledLane = d;
}

void Game::ShowHenBySeconds() {
  const int second = time_of_day_.Now().second;
  seg_.AlarmImg[1]->SetVisible((second / 5) % 2 == 1);
}

void Game::AvviaGioco() {
  if (on_game_start) on_game_start();
  ShowHenBySeconds();
  t_.TimerShip.SetEnabled(true);
  s_.Misses = 0;
  s_.Score = 0;
  TrasformaScore(s_.Score);
  s_.Playing = true;
  s_.MoveEnabled = true;
  s_.KeyHeld = false;
  s_.DisabledLane = 0;
  if (s_.GameMode == kModeGameA) CalcolaNemicoDisattivato();
  do {
    s_.Lane = random_.RandomBelow(4) + 1;
  } while (s_.Lane == s_.DisabledLane);
  CalcolaTimerGioco();
  t_.TimerEnemy.SetEnabled(true);
}

// What a press of GAME A or GAME B shows when no game runs: the game's label,
// its best score, the hen and the wolf, with every timer stopped.
void Game::ShowBestScoreView(const GameButton& button) {
  BloccaTimers();
  t_.TimerClock.SetEnabled(false);
  s_.Playing = false;
  s_.MoveEnabled = false;
  seg_.SvuotaSchermo();
  seg_.Control(button.label).SetVisible(true);
  TrasformaScore(s_.*button.hiscore);
  seg_.AlarmImg[1]->SetVisible(true);
  if (s_.GameMode == kModeLit) s_.WolfPos = 4;
  seg_.MostraChar(s_.WolfPos);
}

void Game::GameButtonDown(const GameButton& button) {
  seg_.Control(button.picture).SetVisible(false);
  button.prepared = !s_.Playing;
  if (s_.Playing) return;
  ShowBestScoreView(button);
}

void Game::GameButtonUp(const GameButton& button) {
  seg_.Control(button.picture).SetVisible(true);
  if (s_.Playing) return;
  // The game that ran when the button went down has ended while it was held:
  // the press prepared nothing, so prepare now as a press does.
  if (!button.prepared) ShowBestScoreView(button);
  button.prepared = false;
  s_.GameMode = button.mode;
  AvviaGioco();
}

void Game::Puls_GameAMouseDown(TMouseButton button) {
  if (button != TMouseButton::Left) return;
  GameButtonDown({Puls_GameA, Im_GameA, &GameState::HiscoreA, kModeGameA, game_a_prepared_});
}

void Game::Puls_GameAMouseUp(TMouseButton button) {
  if (button != TMouseButton::Left) return;
  GameButtonUp({Puls_GameA, Im_GameA, &GameState::HiscoreA, kModeGameA, game_a_prepared_});
}

void Game::Puls_GameBMouseDown(TMouseButton button) {
  if (button != TMouseButton::Left) return;
  GameButtonDown({Puls_GameB, Im_GameB, &GameState::HiscoreB, kModeGameB, game_b_prepared_});
}

void Game::Puls_GameBMouseUp(TMouseButton button) {
  if (button != TMouseButton::Left) return;
  GameButtonUp({Puls_GameB, Im_GameB, &GameState::HiscoreB, kModeGameB, game_b_prepared_});
}

void Game::Puls_ACLMouseDown(TMouseButton button) {
  if (button != TMouseButton::Left) return;
  seg_.Control(Puls_ACL).SetVisible(false);
  BloccaTimers();
  t_.TimerClock.SetEnabled(false);
  sound_.Silenzio();
  s_.MoveEnabled = false;
  s_.Playing = false;
}

void Game::Puls_ACLMouseUp(TMouseButton button) {
  if (button != TMouseButton::Left) return;
  seg_.Control(Puls_ACL).SetVisible(true);
  seg_.RiempiSchermo();
  s_.GameMode = kModeLit;
}

}  // namespace vorn
