/*
 * Turns a live game's inputs, timer events and clock changes into script lines timed from the
 * game's start. Begin resets the state kept per game; Input and Event then settle whether a check
 * or catchup line must go before what they report, and Finish closes the script and moves it out.
 * They share covered_ and on_time_at_, which hold scheduler times, while the stored lines hold
 * times relative to start_.
 */
#include "replay/recorder.h"

#include <utility>

#include "game/game_state.h"
#include "replay/replay_file.h"

namespace vorn {

namespace {

Command TimedLine(Action action, Millis time) {
  Command line;
  line.action = action;
  line.time = time;
  return line;
}

std::string DateText(const CalendarDate& date) {
  std::string text = std::to_string(date.year);
  for (int part : {date.month, date.day}) text += (part < 10 ? "-0" : "-") + std::to_string(part);
  return text;
}

}  // namespace

void ReplayRecorder::Begin(const ReplayStart& start) {
  recording_ = true;
  replay_ = Script{};
  replay_.clock = start.clock;
  replay_.random = start.random;
  replay_.wolf = start.wolf;
  replay_.store = start.store;
  replay_.header.format = kReplayFormat;
  replay_.header.game = start.game;
  replay_.header.date = DateText(start.date);
  start_ = view_.scheduler.Now();
  covered_ = -1;
  on_time_at_ = -1;
  next_check_ = kCheckEvery;
  paused_ = false;
  paused_since_ = 0;
  paused_total_ = 0;
  for (Command line : start.opening) {
    line.time = start_;
    Add(line);
  }
}

void ReplayRecorder::Add(Command line) {
  // Callers pass scheduler times and must not take the start off themselves: with start_ at 5000,
  // an input at 5200 is stored at 200.
  line.time -= start_;
  if (line.action == Action::Catchup) line.from -= start_;
  replay_.commands.push_back(line);
}

Millis ReplayRecorder::PlayTime(Millis at) const { return (paused_ ? paused_since_ : at) - start_ - paused_total_; }

void ReplayRecorder::Checkpoint(Millis at) {
  const Millis play = PlayTime(at);
  if (play < next_check_) return;
  Command check = TimedLine(Action::Check, at);
  check.hash = StateHash(view_, at);
  Add(check);
  // Counted from the play time reached, so one late check stands for those missed: written at
  // 34000, it sets the next to 40000.
  next_check_ = (play / kCheckEvery + 1) * kCheckEvery;
}

void ReplayRecorder::Input(Command input) {
  if (!recording_) return;
  const Millis now = view_.scheduler.Now();
  // Events fired in this millisecond before the input: a replay would fire
  // them after it.
  if (on_time_at_ == now && covered_ < now) {
    Command catchup = TimedLine(Action::Catchup, now);
    catchup.from = now;
    Add(catchup);
    covered_ = now;
  }
  Checkpoint(now);
  input.time = now;
  Add(input);
  // A second Pause is still recorded but leaves paused_since_ alone, so the pause counts from the
  // first one.
  if (input.action == Action::Pause && !paused_) {
    paused_ = true;
    paused_since_ = now;
  } else if (input.action == Action::Resume && paused_) {
    paused_ = false;
    paused_total_ += now - paused_since_;
  }
}

void ReplayRecorder::Event(Millis due) {
  if (!recording_) return;
  const Millis now = view_.scheduler.Now();
  // Within a wake-up a catchup line already plays whole.
  if (covered_ == now) return;
  // Goes before the catchup line, as the hash is of the state before the event acts: for an event
  // due at 700 and fired at 730, the check stands at 700 and the catchup runs from 700 to 730.
  Checkpoint(due);
  if (now > due) {
    Command catchup = TimedLine(Action::Catchup, now);
    catchup.from = due;
    Add(catchup);
    covered_ = now;
  } else {
    on_time_at_ = now;
  }
}

void ReplayRecorder::ClockSet(const TimeOfDay& time) {
  if (!recording_) return;
  Command clock = TimedLine(Action::Clock, view_.scheduler.Now());
  clock.clock = time;
  Add(clock);
}

Script ReplayRecorder::Finish(const std::string& program, uint64_t rules) {
  const Millis now = view_.scheduler.Now();
  Add(TimedLine(Action::End, now));
  ReplayHeader& h = replay_.header;
  h.program = program;
  h.rules = rules;
  h.score = view_.state.Score;
  h.misses = view_.state.Misses;
  h.final_state = StateHash(view_, now);
  recording_ = false;
  return std::move(replay_);
}

}  // namespace vorn
