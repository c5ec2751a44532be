// TForm1: watching a replay in the window, and the real time the front end
// drives virtual time with.
#include <algorithm>

#include "app/Unit1.h"
#include "app/messages.h"
#include "app/rules_fingerprint.h"
#include "display/pause_mark.h"
#include "platform/file_bytes.h"
#include "platform/settings_names.h"
#include "replay/line_timing.h"
#include "replay/replay_file.h"
#include "replay/replay_names.h"

namespace vorn {

namespace {

// The face buttons whose pictures a press puts out.
constexpr ControlId kFaceButtons[] = {Puls_GameA, Puls_GameB, Puls_Time, Puls_ACL};

// A replay's line at its time in virtual time.
Command AtOrigin(const Command& line, Millis origin) {
  Command shifted = line;
  shifted.time += origin;
  shifted.from += origin;
  return shifted;
}

}  // namespace

// The time the front end tells.

void TForm1::RunTo(Millis real_ms) {
  last_real_ = std::max(last_real_, real_ms);
  if (!watch_) {
    services_.scheduler.CatchUp(last_real_ + offset_);
    return;
  }
  PlayWatchTo(watch_->pace.Follow(last_real_));
}

bool TForm1::NextDue(Millis& real_ms) const {
  if (!watch_) {
    Millis due = 0;
    if (!services_.scheduler.NextDue(due)) return false;
    real_ms = due - offset_;
    return true;
  }
  const std::optional<Millis> at = WatchNextDue();
  const std::optional<Millis> real = at ? watch_->pace.RealAt(*at) : std::nullopt;
  if (!real) return false;
  real_ms = *real;
  return true;
}

void TForm1::TellDueChanged() {
  if (on_due_changed) on_due_changed();
}

// Starting and ending.

Result<bool> TForm1::WatchReplay(std::string_view text) {
  Result<Script> read = ReadReplay(text);
  if (!read.ok()) return Result<bool>::Fail(CannotWatchText(read.error()));
  if (read.value().header.rules != RulesFingerprint()) {
    return Result<bool>::Fail(CannotWatchText(OtherRulesText(read.value().header.program)));
  }
  const bool was_paused = Paused();
  StopWatching();
  StopRunning();
  controls_.Surface().ForgetCapture();
  PlayerState player{random_.RandomState, state_.HiscoreA, state_.HiscoreB};
  watch_.emplace(Watch{std::move(read).value(), 0, services_.scheduler.Now(), ReplayPace(replay_speed_, last_real_),
                       player, MemorySettingsStore{}, std::nullopt, std::nullopt});
  Watch& w = *watch_;
  FreshWindow();
  // The replay's start: its best scores, its clock, its random state and
  // wolf (docs/replays.md, "Playing a replay in the main window").
  for (const StoreEntry& entry : w.replay.store) w.store.PutText(entry.name, entry.text);
  state_.HiscoreA = w.store.ReadInteger(setting::kHiscoreA, state_.HiscoreA);
  state_.HiscoreB = w.store.ReadInteger(setting::kHiscoreB, state_.HiscoreB);
  game_.AttachSettings(w.store);
  game_clock_.SetFollowsWall(false);
  game_clock_.Anchor(w.replay.clock);
  SetUpReplay(w.replay);
  // Its opening, at 0: the lit screen of a fresh window never shows.
  PlayWatchTo(0);
  if (was_paused) PauseShown();
  ReplayShown();
  TellDueChanged();
  return Result<bool>::Ok(true);
}

void TForm1::StopWatching() { EndWatching(true); }

void TForm1::EndWatching(bool forget_capture) {
  if (!watch_) return;
  const bool was_paused = Paused();
  const PlayerState player = watch_->player;
  game_.AttachSettings(*settings_);  // before the replay's own store goes
  watch_.reset();
  StopRunning();
  // A press the replay held (not the player's, which ended it).
  if (forget_capture) controls_.Surface().ForgetCapture();
  // As after a game over: the screen put out, the clock.
  game_.TimerOverTimer();
  random_.RandomState = player.random;
  state_.HiscoreA = player.hiscore_a;
  state_.HiscoreB = player.hiscore_b;
  game_clock_.SetFollowsWall(true);
  // Virtual time goes on from where the replay left it, never back.
  offset_ = std::max(offset_, services_.scheduler.Now() - last_real_);
  if (was_paused) PauseShown();
  ReplayShown();
  TellDueChanged();
}

void TForm1::StopRunning() {
  if (recorder_.Recording()) recorder_.Abandon();
  game_clock_.Release();
  game_.BloccaTimers();
  timers_.TimerClock.SetEnabled(false);
  sound_.Silenzio();
  state_.Playing = false;
  state_.MoveEnabled = false;
  services_.scheduler.Resume();
  paused_by_deactivation_ = false;
  LetGoOfEverything();
}

void TForm1::LetGoOfEverything() {
  face_keys_.Forget();
  pad_ = PadHold{};
  for (int i = 1; i <= 4; ++i) controls_[kMoveButton[i]].SetVisible(true);
  for (ControlId id : kFaceButtons) controls_[id].SetVisible(true);
  state_.KeyHeld = false;
}

void TForm1::FreshWindow() {
  for (size_t id = 0; id < kControlCount; ++id) controls_[ControlId(id)].SetVisible(kCatalogue[id].visible_at_start);
  state_ = GameState{};
  state_.GameMode = kModeLit;
  groups_.RiempiSchermo();
}

void TForm1::SetReplaySpeed(int speed) {
  replay_speed_ = NearestReplaySpeed(speed);
  if (!watch_) return;
  watch_->pace.SetSpeed(replay_speed_);
  ReplayShown();
  TellDueChanged();
}

void TForm1::ReplayShown() {
  repaints_.Note(Rect{kReplayMark.left, kReplayMark.top, kReplayMark.left + kReplayMark.width,
                      kReplayMark.top + kReplayMark.height});
  if (on_watching_changed) on_watching_changed();
}

// The kept replays.

namespace {

std::string KeptTitle(std::string_view name) {
  if (name == replay_name::kBestA) return "the best Game A";
  if (name == replay_name::kBestB) return "the best Game B";
  return "the last game";
}

}  // namespace

bool TForm1::HasKeptReplay(std::string_view name) {
  return services_.replays != nullptr && services_.replays->Load(name).has_value();
}

Result<bool> TForm1::WatchKeptReplay(std::string_view name) {
  const std::optional<std::string> text = services_.replays ? services_.replays->Load(name) : std::nullopt;
  if (!text) return Result<bool>::Fail(NoKeptReplayText(KeptTitle(name)));
  return WatchReplay(*text);
}

Result<bool> TForm1::WatchReplayFile(const std::string& path) {
  const Result<Bytes> bytes = ReadFileBytes(path, kMaxReplayBytes);
  if (!bytes.ok()) return Result<bool>::Fail(CannotWatchText(bytes.error()));
  return WatchReplay(std::string_view(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size()));
}

// Playing.

void TForm1::PlayWatchTo(Millis at) {
  Scheduler& scheduler = services_.scheduler;
  Watch& w = *watch_;
  const std::vector<Command>& lines = w.replay.commands;
  // After its game over nothing more of it plays (as the verifier does).
  while (!w.finish && w.next < lines.size() && lines[w.next].time <= at) {
    const Command& line = lines[w.next++];
    AdvanceForLine(scheduler, AtOrigin(line, w.origin));
    if (line.action == Action::Check && !w.differs_at && StateHash(PlayView(), w.origin + line.time) != line.hash) {
      w.differs_at = line.time;
    }
    playing_line_ = true;
    PlayInput(line);
    playing_line_ = false;
    if (line.action == Action::End && !w.finish) w.finish = line.time + kGameOverShown;
  }
  if (w.finish && at >= *w.finish) {
    scheduler.AdvanceTo(w.origin + *w.finish);
    StopWatching();
    return;
  }
  // The events due by `at` fire at their times, but those a late wake-up of
  // the next line fires late.
  if (w.next < lines.size() && !w.finish) {
    const Command& next = lines[w.next];
    const Millis held_from = next.action == Action::Catchup ? next.from : next.time;
    if (at >= held_from) {
      scheduler.AdvanceBefore(w.origin + held_from);
      return;
    }
  }
  scheduler.AdvanceTo(w.origin + at);
}

std::optional<Millis> TForm1::WatchNextDue() const {
  const Watch& w = *watch_;
  std::optional<Millis> next;
  Millis held_from = INT64_MAX;
  if (w.finish) {
    next = *w.finish;
  } else if (w.next < w.replay.commands.size()) {
    const Command& line = w.replay.commands[w.next];
    next = line.time;
    held_from = line.action == Action::Catchup ? line.from : line.time;
  }
  Millis due = 0;
  if (services_.scheduler.NextDue(due) && due - w.origin < held_from) {
    next = next ? std::min(*next, due - w.origin) : due - w.origin;
  }
  return next;
}

void TForm1::WatchedGameOver() {
  if (watch_ && !watch_->finish) watch_->finish = services_.scheduler.Now() - watch_->origin + kGameOverShown;
}

// The player's inputs while a replay plays.

namespace {

// Whether `input` is one that ended watching and has not been let go: its
// repeats do nothing, and its release lets it go.
template <class Input>
bool Swallowed(std::vector<Input>& swallowed, Input input, bool down) {
  const auto found = std::find(swallowed.begin(), swallowed.end(), input);
  if (found == swallowed.end()) return false;
  if (!down) swallowed.erase(found);
  return true;
}

}  // namespace

bool TForm1::WatchTakesKey(uint16_t key, bool down) {
  if (playing_line_) return false;
  if (Swallowed(swallowed_keys_, key, down)) return true;
  if (!watch_) return false;
  if (down) {
    swallowed_keys_.push_back(key);
    StopWatching();
  }
  return true;
}

void TForm1::OtherKeyDown() {
  if (watch_ && !playing_line_) StopWatching();
}

bool TForm1::WatchTakesPad(PadButton button, bool down) {
  if (playing_line_) return false;
  if (Swallowed(swallowed_pad_, button, down)) return true;
  if (!watch_ || !down) return watch_.has_value();
  if (MeaningOf(button) == PadControl::Pause) {
    TogglePause();
  } else {
    swallowed_pad_.push_back(button);
    StopWatching();
  }
  return true;
}

bool TForm1::WatchTakesMouse(TMouseButton button, bool down) {
  if (playing_line_ || button == TMouseButton::Right) return false;
  if (button == TMouseButton::Left && swallowed_mouse_) {
    if (!down) swallowed_mouse_ = false;
    return true;
  }
  if (!watch_) return false;
  if (down) {
    // The surface holds the left press for the player: its moves and its
    // release still come here.
    swallowed_mouse_ = button == TMouseButton::Left;
    EndWatching(!swallowed_mouse_);
  }
  return true;
}

// The viewer's pause.

void TForm1::ToggleWatchPause() {
  ReplayPace& pace = watch_->pace;
  paused_by_deactivation_ = false;
  if (pace.Paused()) {
    pace.Resume();
  } else {
    pace.Pause();
    sound_.Silenzio();
  }
  PauseShown();
  TellDueChanged();
}

void TForm1::WatchDeactivated() {
  if (!pause_inactive_ || watch_->pace.Paused()) return;
  ToggleWatchPause();
  paused_by_deactivation_ = true;
}

}  // namespace vorn
