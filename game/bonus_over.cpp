// The bonus sequence and the end of a game.
#include "game/game.h"
#include "platform/settings_names.h"

#include <algorithm>

namespace vorn {

void Game::TimerChanceTimer() {
  const int32_t step = s_.ChanceStep;
  if (step == 1) {
    sound_.Suona(sound_.SampleMiss());
  } else if (step >= 2 && step <= 12 && step % 2 == 0) {
    for (int i = 1; i <= 3; ++i) seg_.MissImg[i]->SetVisible(false);
  } else if (step >= 3 && step <= 13) {
    sound_.Suona(sound_.SampleMiss());
    TimerMostraMissTimer();
  } else if (step == 14) {
    s_.Misses = 0;
    TimerMostraMissTimer();
    s_.MoveEnabled = true;
    t_.TimerEnemy.SetEnabled(true);
    t_.TimerShip.SetEnabled(true);
    t_.TimerChance.SetEnabled(false);
  }
  s_.ChanceStep = s_.ChanceStep + 1;
}

void Game::ProcOver() {
  sound_.Suona(sound_.SampleOver());
  s_.Playing = false;
  bool new_best = false;
  if (s_.GameMode == kModeGameA) new_best = KeepBestScore(s_.HiscoreA, setting::kHiscoreA);
  if (s_.GameMode == kModeGameB) new_best = KeepBestScore(s_.HiscoreB, setting::kHiscoreB);
  t_.TimerOver.SetEnabled(true);
  if (on_game_over) on_game_over(new_best);
}

bool Game::KeepBestScore(int32_t& best, std::string_view name) {
  // Another running copy may have stored a higher best since this one read
  // it at start: the best follows the store, and only a score above both is
  // a new best. The store compares with its best and writes in one step, so
  // a copy ending a game at the same moment cannot write in between.
  if (settings_ == nullptr) {
    const bool higher = s_.Score > best;
    best = std::max(best, s_.Score);
    return higher;
  }
  if (s_.Score > best) {
    const RaisedInteger raised = settings_->RaiseInteger(name, s_.Score);
    best = raised.best;
    return raised.written;
  }
  best = std::max(best, settings_->RereadInteger(name, best));
  return false;
}

void Game::TimerOverTimer() {
  seg_.SvuotaSchermo();
  t_.TimerOver.SetEnabled(false);
  s_.GameMode = kModeClock;
  StartClock();
  seg_.Control(Im_TimePP).SetVisible(true);
}

}  // namespace vorn
