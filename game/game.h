// Game: the rules of play, the clock between games and the face's buttons.
//
// Game holds no state of its own beyond a note of which button presses
// prepared the screen: everything lives in the GameState record, the
// segments (the enemies ARE the visible enemy segments) and the nine timers,
// all owned by the main window and handed in at construction; they must
// outlive the Game. Every method is an event handler or a routine called by
// one, run to its end on the one user-interface thread. The settings store is
// attached once the main window has opened it (before any game can end); a
// game over rereads the best score stored for its game, which another
// running copy of the program may have raised.
// Nothing here fails: every input is a plain value and every path is total.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "display/segments.h"
#include "game/game_state.h"
#include "game/game_timers.h"
#include "game/random.h"
#include "platform/settings_store.h"
#include "platform/time_of_day.h"
#include "sound/sample_set.h"

namespace vorn {

struct GameContext {
  GameState& state;
  Segments& segments;
  GameTimers& timers;
  RandomSource& random;
  SampleSet& sound;
  const TimeOfDaySource& time_of_day;
};

class Game {
 public:
  explicit Game(GameContext context);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void AttachSettings(SettingsStore& settings) { settings_ = &settings; }

  // Game control.
  void BloccaTimers();
  void CalcolaNemicoDisattivato();
  void AvviaGioco();
  void Puls_GameAMouseDown(TMouseButton button);
  void Puls_GameAMouseUp(TMouseButton button);
  void Puls_GameBMouseDown(TMouseButton button);
  void Puls_GameBMouseUp(TMouseButton button);
  void Puls_ACLMouseDown(TMouseButton button);
  void Puls_ACLMouseUp(TMouseButton button);

  // Readouts: score, clock, alarm view.
  //
  // TrasformaScore(n) shows n on the score digits (display/readout.h:
  // ShowNumber). A number above 999 is lowered to 999 in n itself and
  // nothing else happens: the readout keeps what it showed. Otherwise it
  // makes the bonus test, which belongs to the running score alone: only
  // when n IS the game state's Score (that very object, not a copy of its
  // value) and is exactly 200 or 500 while Misses is not 0 does it start the
  // bonus (moves off, BloccaTimers, Silenzio, ChanceStep 1, TimerChance on).
  // A best score shown while GAME A or GAME B is held never starts it.
  void TrasformaScore(int32_t& n);
  void TimerClockTimer();
  void Puls_TimeMouseDown(TMouseButton button);
  void Puls_TimeMouseUp(TMouseButton button);

  // Enemy advance, catching and the schedule.
  void TimerEnemyTimer();
  void TimerPointTimer();
  void CalcolaTimerGioco();

  // Misses and the hen.
  void TimerShipTimer();
  void ProcMiss();
  void TimerMissLongTimer();
  void TimerMissShortTimer();
  void TimerMostraMissTimer();

  // Bonus and game over.
  void TimerChanceTimer();
  void ProcOver();
  void TimerOverTimer();

  // How many lane visits the last enemy event made (for checks of the rules).
  int LastEventVisits() const { return last_event_visits_; }

  // Told as a game starts (AvviaGioco, before it changes anything), and at
  // its game over (the end of ProcOver, the best score kept) with whether
  // the game's score is a new best. For the main window's replays.
  std::function<void()> on_game_start;
  std::function<void(bool new_best)> on_game_over;

 private:
  // Which of the two game buttons.
  struct GameButton {
    ControlId picture;
    ControlId label;
    int32_t GameState::*hiscore;
    int32_t mode;
    bool& prepared;
  };
  void GameButtonDown(const GameButton& button);
  void GameButtonUp(const GameButton& button);
  void ShowBestScoreView(const GameButton& button);
  void ShowAlarmView();
  void ShowHenBySeconds();
  void StartClock();
  void BreakDroppedEnemy();
  void CountMiss(int32_t half_misses);
  void EndOfMissSequence(TTimer& own_timer);
  // At a game over: `best` takes the best stored now if that is higher, and
  // a score above both becomes the new best, raised in the store under
  // `name` in one step (RaiseInteger); true when the score is the new best.
  bool KeepBestScore(int32_t& best, std::string_view name);

  // Enemies: the visible enemy segments.
  bool Enemy(int lane, int step) const;
  void SetEnemy(int lane, int step, bool shown);
  bool LaneHoldsEnemies(int lane) const;
  int EnemiesOnScreen() const;
  int LanesHoldingEnemies() const;
  void HideAllEnemies();
  bool NewEnemy(int& lane, int32_t chance);

  GameState& s_;
  Segments& seg_;
  GameTimers& t_;
  RandomSource& random_;
  SampleSet& sound_;
  const TimeOfDaySource& time_of_day_;
  SettingsStore* settings_ = nullptr;

  // Whether the held GAME A / GAME B / TIME press found no game running and
  // prepared the screen for what its release does.
  bool game_a_prepared_ = false;
  bool game_b_prepared_ = false;
  bool time_prepared_ = false;
  int last_event_visits_ = 0;
};

}  // namespace vorn
