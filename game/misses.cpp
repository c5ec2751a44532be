// Misses and the hen: the hen's blink, the long and short miss sequences and
// the miss marks.
#include "game/game.h"

namespace vorn {

void Game::TimerShipTimer() { ShowHenBySeconds(); }

void Game::ProcMiss() {
  s_.MissSide = s_.Lane % 2 == 1 ? 1 : 2;
  s_.MissStep = 1;
  t_.TimerMissLong.SetInterval(50);
  t_.TimerMissShort.SetInterval(50);
  // The hen as the blink last left her decides, not the clock.
  if (seg_.AlarmImg[1]->Visible()) {
    t_.TimerMissLong.SetEnabled(true);
  } else {
    t_.TimerMissShort.SetEnabled(true);
  }
}

// The first step of both sequences: every ramp is cleared and the dropped
// enemy lies broken on its side.
void Game::BreakDroppedEnemy() {
  HideAllEnemies();
  sound_.Suona(sound_.SampleMiss());
  seg_.HitImg[s_.MissSide][1]->SetVisible(true);
  seg_.HitImg[s_.MissSide][2]->SetVisible(true);
}

// Adds half misses and has the marks show the new count at once.
void Game::CountMiss(int32_t half_misses) {
  s_.Misses = s_.Misses + half_misses;
  t_.TimerMostraMiss.SetInterval(1);
  t_.TimerMostraMiss.SetEnabled(true);
}

void Game::TimerMissLongTimer() {
  auto& hit = seg_.HitImg[s_.MissSide];
  switch (s_.MissStep) {
    case 1:
      BreakDroppedEnemy();
      t_.TimerMissLong.SetInterval(400);
      break;
    case 2:
      sound_.Suona(sound_.SampleNE());
      hit[1]->SetVisible(false);
      hit[3]->SetVisible(true);
      t_.TimerMissLong.SetInterval(560);
      break;
    case 3:
    case 4:
    case 5:
      // The chick runs one place further out.
      sound_.Suona(sound_.SampleNE());
      hit[s_.MissStep]->SetVisible(false);
      hit[s_.MissStep + 1]->SetVisible(true);
      break;
    case 6:
      hit[2]->SetVisible(false);
      hit[6]->SetVisible(false);
      break;
    case 7:
      CountMiss(1);
      t_.TimerMissLong.SetInterval(700);
      break;
    case 8:
      EndOfMissSequence(t_.TimerMissLong);
      break;
    default:
      break;
  }
  s_.MissStep = s_.MissStep + 1;
}

void Game::TimerMissShortTimer() {
  auto& hit = seg_.HitImg[s_.MissSide];
  switch (s_.MissStep) {
    case 1:
      BreakDroppedEnemy();
      t_.TimerMissShort.SetInterval(2000);
      break;
    case 2:
      hit[1]->SetVisible(false);
      hit[2]->SetVisible(false);
      CountMiss(2);
      t_.TimerMissShort.SetInterval(700);
      break;
    case 3:
      EndOfMissSequence(t_.TimerMissShort);
      break;
    default:
      break;
  }
  s_.MissStep = s_.MissStep + 1;
}

void Game::EndOfMissSequence(TTimer& own_timer) {
  if (s_.Misses >= 6) {
    ProcOver();
  } else {
    if (s_.GameMode == kModeGameA) CalcolaNemicoDisattivato();
    t_.TimerShip.SetEnabled(true);
    t_.TimerEnemy.SetEnabled(true);
  }
  own_timer.SetEnabled(false);
}

void Game::TimerMostraMissTimer() {
  TImage& first = *seg_.MissImg[1];
  TImage& second = *seg_.MissImg[2];
  TImage& third = *seg_.MissImg[3];
  switch (s_.Misses) {
    case 0:
      first.SetVisible(false);
      second.SetVisible(false);
      third.SetVisible(false);
      break;
    case 1:
      first.SetVisible(!first.Visible());
      break;
    case 2:
      first.SetVisible(true);
      t_.TimerMostraMiss.SetEnabled(false);
      break;
    case 3:
      first.SetVisible(true);
      second.SetVisible(!second.Visible());
      break;
    case 4:
      first.SetVisible(true);
      second.SetVisible(true);
      t_.TimerMostraMiss.SetEnabled(false);
      break;
    case 5:
      first.SetVisible(true);
      second.SetVisible(true);
      third.SetVisible(!third.Visible());
      break;
    case 6:
    case 7:
      first.SetVisible(true);
      second.SetVisible(true);
      third.SetVisible(true);
      t_.TimerMostraMiss.SetEnabled(false);
      break;
    default:
      break;
  }
  t_.TimerMostraMiss.SetInterval(800);
}

}  // namespace vorn
