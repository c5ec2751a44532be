// The enemy advance: one event works on one lane, catching, dropping or
// rolling its enemies one step down, and may place a new enemy at the top.
#include "game/game.h"

namespace vorn {

namespace {

int NextLane(int lane) { return lane == 4 ? 1 : lane + 1; }
int PreviousLane(int lane) { return lane == 1 ? 4 : lane - 1; }

// No event visits more lanes than there are; this bound only guards against
// a state the rules never produce.
constexpr int kMaxVisits = 4;

}  // namespace

bool Game::Enemy(int lane, int step) const { return seg_.EnemyImg[lane][step]->Visible(); }

void Game::SetEnemy(int lane, int step, bool shown) { seg_.EnemyImg[lane][step]->SetVisible(shown); }

bool Game::LaneHoldsEnemies(int lane) const {
  for (int step = 1; step <= 5; ++step) {
    if (Enemy(lane, step)) return true;
  }
  return false;
}

int Game::EnemiesOnScreen() const {
  int total = 0;
  for (int lane = 1; lane <= 4; ++lane) {
    for (int step = 1; step <= 5; ++step) total += Enemy(lane, step) ? 1 : 0;
  }
  return total;
}

int Game::LanesHoldingEnemies() const {
  int lanes = 0;
  for (int lane = 1; lane <= 4; ++lane) lanes += LaneHoldsEnemies(lane) ? 1 : 0;
  return lanes;
}

void Game::HideAllEnemies() {
  for (int lane = 1; lane <= 4; ++lane) {
    for (int step = 1; step <= 5; ++step) SetEnemy(lane, step, false);
  }
}

// Decides whether a new enemy appears at the top of `lane`, with a chance of
// 1 in `chance`. When the ramps are all empty the answer is always yes, on a
// lane drawn anew (returned in `lane`).
bool Game::NewEnemy(int& lane, int32_t chance) {
  bool yes = random_.RandomBelow(chance) == 0;
  if (Enemy(lane, 2)) yes = false;
  if (Enemy(PreviousLane(lane), 1)) yes = false;
  const int total = EnemiesOnScreen();
  if (total >= s_.MaxEnemies) yes = false;
  if (total == 0) {
    yes = true;
    do {
      s_.Lane = random_.RandomBelow(4) + 1;
    } while (s_.Lane == s_.DisabledLane);
    lane = s_.Lane;
  }
  return yes;
}

void Game::TimerEnemyTimer() {
  last_event_visits_ = 0;
  while (last_event_visits_ < kMaxVisits) {
    ++last_event_visits_;
    if (s_.Lane == s_.DisabledLane) s_.Lane = NextLane(s_.Lane);
    int lane = s_.Lane;
    bool active = false;
    bool dropped = false;
    if (LaneHoldsEnemies(lane)) {
      active = true;
      if (Enemy(lane, 5)) {
        sound_.Suona(sound_.LaneSound(lane));
        if (s_.WolfPos == lane) {
          SetEnemy(lane, 5, false);
          t_.TimerPoint.SetEnabled(true);
        } else {
          BloccaTimers();
          ProcMiss();
          dropped = true;
        }
      } else {
        for (int step = 5; step >= 2; --step) SetEnemy(lane, step, Enemy(lane, step - 1));
        SetEnemy(lane, 1, false);
        if (NewEnemy(lane, 4)) SetEnemy(lane, 1, true);
      }
    } else if (NewEnemy(lane, 2)) {
      SetEnemy(lane, 1, true);
      active = true;
    }
    if (active) {
      if (LaneHoldsEnemies(lane)) sound_.Suona(sound_.LaneSound(lane));
      if (!dropped) s_.Lane = NextLane(lane);
      CalcolaTimerGioco();
      return;
    }
    s_.Lane = NextLane(s_.Lane);
    if (s_.Lane == s_.DisabledLane) s_.Lane = NextLane(s_.Lane);
  }
}

void Game::TimerPointTimer() {
  if (s_.Misses > 0) t_.TimerMostraMiss.SetEnabled(true);
  sound_.Suona(sound_.SamplePoint());
  s_.Score = s_.Score + 1;
  TrasformaScore(s_.Score);
  t_.TimerPoint.SetEnabled(false);
}

}  // namespace vorn
