// The score readout with its bonus test, the clock and the alarm view.
#include "display/readout.h"
#include "game/game.h"

namespace vorn {

void Game::TrasformaScore(int32_t& n) {
  if (n > 999) {
    n = 999;
    return;
  }
  ShowNumber(seg_, n);
  // The bonus belongs to the running score alone, never to a best score.
  if (&n == &s_.Score && (n == 200 || n == 500) && s_.Misses != 0) {
    s_.MoveEnabled = false;
    BloccaTimers();
    sound_.Silenzio();
    s_.ChanceStep = 1;
    t_.TimerChance.SetEnabled(true);
  }
}

void Game::TimerClockTimer() {
  t_.TimerClock.SetInterval(1000);
  const TimeOfDay now = time_of_day_.Now();
  ShowTime(seg_, now.hour, now.minute);
  s_.WolfPos = random_.RandomBelow(4) + 1;
  seg_.MostraChar(s_.WolfPos);
}

void Game::StartClock() {
  t_.TimerClock.SetInterval(1);
  t_.TimerClock.SetEnabled(true);
}

void Game::ShowAlarmView() {
  s_.GameMode = kModeClock;
  BloccaTimers();
  t_.TimerClock.SetEnabled(false);
  s_.Playing = false;
  s_.MoveEnabled = false;
  seg_.SvuotaSchermo();
  seg_.AlarmImg[1]->SetVisible(true);
  seg_.AlarmImg[2]->SetVisible(true);
  seg_.Control(Im_TimePP).SetVisible(true);
  seg_.Control(Im_TimePM).SetVisible(true);
  seg_.ShowDigit(1, 1);
  seg_.ShowDigit(2, 2);
  seg_.ShowDigit(3, 0);
  seg_.ShowDigit(4, 0);
}

void Game::Puls_TimeMouseDown(TMouseButton button) {
  if (button != TMouseButton::Left) return;
  seg_.Control(Puls_Time).SetVisible(false);
  time_prepared_ = !s_.Playing;
  if (s_.Playing) return;
  ShowAlarmView();
}

void Game::Puls_TimeMouseUp(TMouseButton button) {
  if (button != TMouseButton::Left) return;
  seg_.Control(Puls_Time).SetVisible(true);
  if (s_.Playing) return;
  // The game that ran at the press has ended while TIME was held: prepare
  // the screen as the press does before the clock starts.
  if (!time_prepared_) ShowAlarmView();
  time_prepared_ = false;
  seg_.AlarmImg[1]->SetVisible(false);
  seg_.AlarmImg[2]->SetVisible(false);
  StartClock();
}

}  // namespace vorn
