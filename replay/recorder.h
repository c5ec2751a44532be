// ReplayRecorder: a game recorded in memory as it is played, from the input
// that starts it to its game over, ready to be kept as a replay
// (docs/replays.md).
//
// The main window owns one and tells it everything, on its one thread: the
// start of a game (Begin: the state the game starts from and the inputs
// that reproduce it), each input of the player as it enters and before it
// acts (Input), each timer event just before it fires (Event, from the
// scheduler's on_event), each time the game's clock takes the wall clock's
// time again (ClockSet), and the end: the game over (Finish) or a game given
// up (Abandon). Outside a game every call but Begin does nothing.
//
// A replay is played by the scheduler's rule for scripts: events due before
// a line's time fire at their due times (replay/line_timing.h). The
// program's event loop does otherwise when it wakes late, or when an input
// comes in the millisecond of an event already fired: every due event then
// fires at the time it is caught up to. The recorder sees this in the
// events' timing (a handler's clock later than its event's due time) and
// writes a `catchup` line where the replay must do the same; nothing more is
// written while the event loop keeps time.
//
// Every kCheckEvery ms of play (pauses not counted) it writes a checkpoint,
// the state hash (replay/state_hash.h), at the first moment after it that a
// replay can stop at: just before an event that starts a wake-up, or before
// an input. It costs nothing else: no timer of its own, nothing computed
// while no checkpoint is due. The view's parts must outlive the recorder.
#pragma once

#include <string>
#include <vector>

#include "replay/script.h"
#include "replay/state_hash.h"

namespace vorn {

// The state a game starts from and the inputs that put a fresh main window
// in it (docs/replays.md, "The start").
struct ReplayStart {
  int32_t game = 0;  // kModeGameA or kModeGameB
  TimeOfDay clock;   // the game's time of day at its start
  CalendarDate date;
  uint32_t random = 0;            // the random state before the game draws
  int32_t wolf = 0;               // the wolf's position when it starts
  std::vector<StoreEntry> store;  // the best scores in force
  // At time 0, in order: the buttons and keys held when the game starts,
  // then the press of the input that starts it, then that input.
  std::vector<Command> opening;
};

class ReplayRecorder {
 public:
  static constexpr Millis kCheckEvery = 10000;

  explicit ReplayRecorder(const GameView& view) : view_(view) {}

  bool Recording() const { return recording_; }
  // A game starts now (any game recorded so far is dropped).
  void Begin(const ReplayStart& start);
  // An input of the player, before it acts; its time is now.
  void Input(Command input);
  // A timer event is about to fire (Scheduler::on_event).
  void Event(Millis due);
  // Whether a line written now comes where a replay can stop: not within a
  // late wake-up already written (a clock line waits for a later read).
  bool CanMarkNow() const { return !recording_ || covered_ != view_.scheduler.Now(); }
  // The game's clock took the time of day `time` now.
  void ClockSet(const TimeOfDay& time);
  // The game is over, now: the replay, with its header (the score, the
  // misses and the final state's hash read from the view). Stops recording.
  Script Finish(const std::string& program, uint64_t rules);
  // The game was given up: the recording is dropped.
  void Abandon() { recording_ = false; }

 private:
  void Add(Command line);
  // A checkpoint as of `at`, if one is due by then.
  void Checkpoint(Millis at);
  Millis PlayTime(Millis at) const;

  GameView view_;
  bool recording_ = false;
  Script replay_;
  Millis start_ = 0;        // the scheduler's time at the start: the replay's 0
  Millis covered_ = -1;     // the last wake-up a catchup line plays whole
  Millis on_time_at_ = -1;  // when an event last fired at its due time
  Millis next_check_ = kCheckEvery;
  bool paused_ = false;
  Millis paused_since_ = 0;
  Millis paused_total_ = 0;
};

}  // namespace vorn
