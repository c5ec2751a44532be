// TForm1: the replays of games: recording each game through the inputs'
// handlers, keeping it at its game over, and playing a replay's lines in.
#include "app/Unit1.h"
#include "app/app_title.h"
#include "app/rules_fingerprint.h"
#include "platform/report.h"
#include "platform/settings_names.h"
#include "replay/replay_names.h"

namespace vorn {

namespace {

// The press that goes with the release of an input that starts a game.
Command OpeningPress(const Command& release) {
  Command press = release;
  if (release.action == Action::Release) press.action = Action::Press;
  if (release.action == Action::KeyUp) press.action = Action::KeyDown;
  if (release.action == Action::Pad) press.pad_down = true;
  return press;
}

}  // namespace

TForm1::InputScope::InputScope(TForm1& form, const std::vector<Command>& lines) : form_(form) {
  if (form_.input_depth_++ == 0 && !lines.empty()) form_.starting_input_ = lines.front();
  for (const Command& line : lines) form_.recorder_.Input(line);
}

TForm1::InputScope::~InputScope() {
  if (--form_.input_depth_ > 0) return;
  form_.starting_input_.reset();
  if (form_.recorder_.Recording() && !form_.state_.Playing) {
    form_.recorder_.Abandon();
    form_.game_clock_.Release();
  }
}

std::vector<Command> TForm1::PositionLines(Action action, uint16_t key) const {
  std::vector<Command> lines;
  const int keypad = PositionOf(FixedKeyControl(key));
  for (int i = 1; i <= 4; ++i) {
    if (keypad != i && (keypad != 0 || !keys_.Moves(i, key))) continue;
    // A key-down that changes nothing (an auto-repeat) is left out. Judged
    // before the first position acts, a later one is kept when in doubt.
    if (action == Action::KeyDown && !move_keys_.DownChanges(i)) continue;
    lines.push_back(KeyLine(action, PositionKey(i)));
  }
  return lines;
}

GameView TForm1::PlayView() const {
  return GameView{state_, controls_, groups_, timers_, random_, services_.scheduler};
}

void TForm1::GameStarting() {
  // A clock that does not follow the wall clock (a replay in the window)
  // keeps the time it was given.
  if (game_clock_.FollowsWall()) game_clock_.AnchorAtWall();
  // A game of a replay watched is never recorded.
  if (services_.replays == nullptr || watch_ || !starting_input_) return;
  ReplayStart start;
  start.game = state_.GameMode;
  start.clock = game_clock_.Now();
  start.date = game_clock_.Today();
  start.random = random_.RandomState;
  start.wolf = state_.WolfPos;
  start.store = {{std::string(setting::kHiscoreA), std::to_string(state_.HiscoreA)},
                 {std::string(setting::kHiscoreB), std::to_string(state_.HiscoreB)}};
  start.opening = Opening(*starting_input_);
  recorder_.Begin(start);
}

std::vector<Command> TForm1::Opening(const Command& start) const {
  std::vector<Command> lines;
  for (size_t i = 0; i < kPadButtonCount; ++i) {
    if (pad_.Down(PadButton(i))) lines.push_back(PadLine(PadButton(i), true));
  }
  for (const FixedKey& key : kFixedKeys) {
    if (face_keys_.Down(key.code)) lines.push_back(KeyLine(Action::KeyDown, key.code));
  }
  const TImage* captured = controls_.Surface().Captured();
  for (ControlId id : {Puls_GameA, Puls_GameB, Puls_Time, Puls_ACL}) {
    if (captured == &controls_[id]) lines.push_back(MouseLine(Action::Press, id));
  }
  for (int i = 1; i <= 4; ++i) {
    if (!controls_[kMoveButton[i]].Visible()) lines.push_back(KeyLine(Action::KeyDown, PositionKey(i)));
  }
  lines.push_back(OpeningPress(start));
  lines.push_back(start);
  return lines;
}

void TForm1::GameOver(bool new_best) {
  game_clock_.Release();
  WatchedGameOver();
  if (recorder_.Recording()) {
    const int32_t game = state_.GameMode;
    const std::string text = FormatScript(recorder_.Finish(kVersion, RulesFingerprint()));
    KeepReplay(replay_name::kLast, text);
    if (new_best) KeepReplay(game == kModeGameA ? replay_name::kBestA : replay_name::kBestB, text);
  }
  if (on_game_over) on_game_over();
}

void TForm1::KeepReplay(std::string_view name, const std::string& text) {
  const std::string why = services_.replays->Save(name, text);
  if (why.empty() || replay_failure_told_) return;
  replay_failure_told_ = true;
  ReportProblem("the replay of the game (" + std::string(name) + ") could not be kept: " + why);
}

void TForm1::SetUpReplay(const Script& script) {
  if (script.random) random_.RandomState = *script.random;
  if (script.wolf) {
    state_.GameMode = kModeClock;
    state_.WolfPos = *script.wolf;
  }
}

void TForm1::PlayInput(const Command& line) {
  switch (line.action) {
    case Action::Press:
    case Action::Release: {
      // At the centre of the control, as the mouse gives it.
      const ControlSpec& spec = kCatalogue[line.control];
      const int x = spec.left + spec.width / 2;
      const int y = spec.top + spec.height / 2;
      ImageSurface& surface = controls_.Surface();
      if (line.action == Action::Release) {
        surface.MouseUp(line.button, TShiftState{}, x, y);
      } else {
        surface.MouseDown(line.button, PressOf(line.button), x, y);
      }
      break;
    }
    case Action::KeyDown:
    case Action::Repeat:
      FormKeyDown(line.key);
      break;
    case Action::KeyUp:
      FormKeyUp(line.key);
      break;
    case Action::Pad:
      if (line.pad_down) {
        PadButtonDown(line.pad_button);
      } else {
        PadButtonUp(line.pad_button);
      }
      break;
    case Action::Pause:
      PauseGame();
      break;
    case Action::Resume:
      ResumeGame();
      break;
    case Action::Deactivate:
      face_keys_.Forget();
      break;
    case Action::Clock:
      if (game_clock_.Anchored()) game_clock_.Anchor(line.clock);
      break;
    case Action::Dump:
    case Action::End:
    case Action::Catchup:
    case Action::Check:
      break;
  }
}

}  // namespace vorn
