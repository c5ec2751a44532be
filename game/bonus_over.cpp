// The bonus sequence and the end of a game.
#include "game/game.h"
#include "platform/settings_names.h"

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
  if (s_.GameMode == kModeGameA && s_.Score > s_.HiscoreA) {
    s_.HiscoreA = s_.Score;
    if (settings_ != nullptr) settings_->WriteInteger(setting::kHiscoreA, s_.HiscoreA);
  }
  if (s_.GameMode == kModeGameB && s_.Score > s_.HiscoreB) {
    s_.HiscoreB = s_.Score;
    if (settings_ != nullptr) settings_->WriteInteger(setting::kHiscoreB, s_.HiscoreB);
  }
  t_.TimerOver.SetEnabled(true);
}

void Game::TimerOverTimer() {
  seg_.SvuotaSchermo();
  t_.TimerOver.SetEnabled(false);
  s_.GameMode = kModeClock;
  StartClock();
  seg_.Control(Im_TimePP).SetVisible(true);
}

}  // namespace vorn
