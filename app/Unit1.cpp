#include "app/Unit1.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "app/messages.h"
#include "platform/settings_names.h"

namespace vorn {

namespace {

// The controls that drag the window: the face, the move buttons, the empty
// ALARM area and the cover over the LCD.
constexpr ControlId kDragControls[] = {Im_Base, Puls_NW, Puls_SW, Puls_NE, Puls_SE, Puls_Alarm, Im_SchermoTop};

// The game's handlers of the face's four buttons.
struct FaceHandlers {
  ControlId button;
  void (Game::*down)(TMouseButton);
  void (Game::*up)(TMouseButton);
};
constexpr FaceHandlers kFaceHandlers[] = {
    {Puls_GameA, &Game::Puls_GameAMouseDown, &Game::Puls_GameAMouseUp},
    {Puls_GameB, &Game::Puls_GameBMouseDown, &Game::Puls_GameBMouseUp},
    {Puls_Time, &Game::Puls_TimeMouseDown, &Game::Puls_TimeMouseUp},
    {Puls_ACL, &Game::Puls_ACLMouseDown, &Game::Puls_ACLMouseUp},
};

const FaceHandlers& HandlersOf(ControlId button) {
  for (const FaceHandlers& handlers : kFaceHandlers) {
    if (handlers.button == button) return handlers;
  }
  return kFaceHandlers[0];  // only the four face buttons are asked for
}

// The two documents of the menu, in the working directory.
constexpr const char* kReadmeFile = "readme.txt";
constexpr const char* kWhatsnewFile = "whatsnew.txt";

// Binds a timer to its handler in the game.
void Bind(TTimer& timer, Game& game, void (Game::*handler)()) {
  timer.OnTimer = [&game, handler](TTimer&) { (game.*handler)(); };
}

}  // namespace

TForm1::TForm1(Form1Services services)
    : services_(std::move(services)),
      timers_(services_.scheduler),
      sound_(services_.sound_library),
      game_clock_(services_.time_of_day, services_.scheduler),
      game_(GameContext{state_, groups_, timers_, random_, sound_, game_clock_}),
      recorder_(PlayView()),
      move_keys_(state_, groups_, keys_) {
  missing_pictures_ = controls_.LoadPictures(services_.pictures);
  AttachHandlers();
  view_.on_change = [this] {
    FollowView();
    if (on_view_change) on_view_change();
  };
  game_.on_game_start = [this] { GameStarting(); };
  game_.on_game_over = [this](bool new_best) { GameOver(new_best); };
  game_clock_.may_reanchor = [this] { return recorder_.CanMarkNow(); };
  game_clock_.on_reanchor = [this](const TimeOfDay& time) { recorder_.ClockSet(time); };
  if (services_.replays != nullptr) services_.scheduler.on_event = [this](Millis due) { recorder_.Event(due); };
  services_.scheduler.on_schedule_changed = [this] { TellDueChanged(); };
}

TForm1::~TForm1() {
  if (services_.replays != nullptr) services_.scheduler.on_event = nullptr;
  services_.scheduler.on_schedule_changed = nullptr;
}

void TForm1::FollowView() {
  if (lcd_.Look() == view_.Look()) return;
  lcd_.SetLook(view_.Look());
  repaints_.NoteAll();
}

void TForm1::AttachHandlers() {
  // The mouse on a face button: only the left button does anything to the
  // game (and is recorded); the others reach the game's handler, which
  // lets them be.
  const auto face_mouse = [this](const FaceHandlers& h, bool down) -> TMouseEvent {
    return [this, h, down](TImage&, TMouseButton button, TShiftState, int, int) {
      if (WatchTakesMouse(button, down)) return;
      if (button != TMouseButton::Left) {
        (game_.*(down ? h.down : h.up))(button);
        return;
      }
      InputScope input(*this, {MouseLine(down ? Action::Press : Action::Release, h.button)});
      FaceButton(h.button, down);
    };
  };
  for (const FaceHandlers& h : kFaceHandlers) {
    controls_[h.button].OnMouseDown = face_mouse(h, true);
    controls_[h.button].OnMouseUp = face_mouse(h, false);
  }

  Bind(timers_.TimerClock, game_, &Game::TimerClockTimer);
  Bind(timers_.TimerShip, game_, &Game::TimerShipTimer);
  Bind(timers_.TimerEnemy, game_, &Game::TimerEnemyTimer);
  Bind(timers_.TimerPoint, game_, &Game::TimerPointTimer);
  Bind(timers_.TimerMissLong, game_, &Game::TimerMissLongTimer);
  Bind(timers_.TimerMissShort, game_, &Game::TimerMissShortTimer);
  Bind(timers_.TimerMostraMiss, game_, &Game::TimerMostraMissTimer);
  Bind(timers_.TimerOver, game_, &Game::TimerOverTimer);
  Bind(timers_.TimerChance, game_, &Game::TimerChanceTimer);

  for (ControlId id : kDragControls) {
    controls_[id].OnMouseDown = [this](TImage& sender, TMouseButton button, TShiftState shift, int x, int y) {
      if (WatchTakesMouse(button, true)) return;
      Im_BaseMouseDown(sender, button, shift, x, y);
    };
    controls_[id].OnMouseUp = [this](TImage&, TMouseButton button, TShiftState, int, int) {
      WatchTakesMouse(button, false);
    };
    controls_[id].OnMouseMove = [this](TImage& sender, TShiftState shift, int x, int y) {
      Im_BaseMouseMove(sender, shift, x, y);
    };
  }
}

void TForm1::FormCreate() {
  settings_ = services_.open_settings();
  game_.AttachSettings(*settings_);
  for (int i = 1; i <= 4; ++i) SetMoveKey(i, settings_->ReadInteger(setting::kKey[i], kDefaultKeyIndex[i]));
  controls_[Im_Miss3].SetPicture(controls_[Im_Miss2].GetPicture());
  groups_.Bind(controls_);
  state_.HiscoreA = settings_->ReadInteger(setting::kHiscoreA, state_.HiscoreA);
  state_.HiscoreB = settings_->ReadInteger(setting::kHiscoreB, state_.HiscoreB);
  state_.GameMode = kModeLit;
  groups_.RiempiSchermo();
  sound_.SetMuted(ReadOption(setting::kMute));
  sound_.SetVolume(NearestLevel(kVolumeLevels, settings_->ReadInteger(setting::kVolume, kFullVolume)));
  sound_.SetSpeaker(ReadOption(setting::kSpeaker) ? Speaker::kHandheld : Speaker::kClean);
  if (ReadOption(setting::kOnTop)) services_.window.SetStaysOnTop(true);
  pause_inactive_ = ReadOption(setting::kPauseInactive);
  view_.Load(*settings_);
  FollowView();
}

void TForm1::SetMoveKey(int i, int32_t k) {
  keys_.KeyIndex[i] = k;
  settings_->WriteInteger(setting::kKey[i], k);
  keys_.AssegnaWord(i, k);
  controls_[kMoveButton[i]].Hint = MoveKeyHint(k);
}

void TForm1::FormActivate() {
  if (paused_by_deactivation_) {
    if (watch_) {
      ToggleWatchPause();
    } else {
      ResumeGame();
    }
  }
  if (!FirstActivate) return;
  FirstActivate = false;
  if (show_splash) show_splash();
}

void TForm1::FormClose() { sound_.ReleaseSamples(); }

void TForm1::FormKeyDown(uint16_t key) { FormKey(key, true); }

void TForm1::FormKeyUp(uint16_t key) { FormKey(key, false); }

// A key is recorded as what it did: a face button key as itself, a move by
// the keypad's key of its position, whichever key made it.
void TForm1::FormKey(uint16_t key, bool down) {
  if (WatchTakesKey(key, down)) return;
  const Action action = down ? Action::KeyDown : Action::KeyUp;
  const PadControl fixed = FixedKeyControl(key);
  if (const std::optional<ControlId> face = FaceButtonOf(fixed)) {
    if (!(down ? face_keys_.Press(key) : face_keys_.Release(key))) return;
    InputScope input(*this, {KeyLine(action, key)});
    FaceButton(*face, down);
    return;
  }
  // A pause takes no move, but lets a held one go.
  if (down && Paused()) return;
  InputScope input(*this, PositionLines(action, key));
  if (const int position = PositionOf(fixed); position != 0) {
    down ? move_keys_.PositionDown(position) : move_keys_.PositionUp(position);
  } else {
    down ? move_keys_.FormKeyDown(key) : move_keys_.FormKeyUp(key);
  }
}

void TForm1::FaceDown(ControlId id) {
  ResumeGame();
  (game_.*HandlersOf(id).down)(TMouseButton::Left);
}

void TForm1::FaceButton(ControlId id, bool down) {
  if (down) {
    FaceDown(id);
  } else {
    (game_.*HandlersOf(id).up)(TMouseButton::Left);
  }
}

void TForm1::ViewReadme() { ViewDocument(kReadmeFile); }

void TForm1::ViewWhatsnew() { ViewDocument(kWhatsnewFile); }

void TForm1::ViewDocument(const char* file_name) {
  std::error_code failed;
  const std::string found = FindWorkingFile(services_.data_folders, file_name);
  std::filesystem::path path = std::filesystem::absolute(found, failed);
  if (failed) path = found;
  const std::string shown = path.string();
  Desktop& desktop = services_.desktop;
  const auto tell = [&desktop, shown](OpenResult result) {
    if (result != OpenResult::Opened) desktop.ShowMessage(MessageKind::Error, CannotOpenText(shown, result));
  };
  if (!std::filesystem::is_regular_file(path, failed)) {
    tell(OpenResult::NotFound);
    return;
  }
  desktop.OpenFile(shown, tell);
}

void TForm1::Im_BaseMouseDown(TImage& sender, TMouseButton, TShiftState, int x, int y) {
  DragX = x;
  DragY = y;
  grasp_x_ = face_.WindowX(sender.Left() + DragX);
  grasp_y_ = face_.WindowY(sender.Top() + DragY);
}

void TForm1::Im_BaseMouseMove(TImage& sender, TShiftState shift, int x, int y) {
  // A press that ended watching a replay drags nothing.
  if (!shift.left || view_.FullScreen() || swallowed_mouse_) return;
  // The window goes where the grasped point lies under the pointer on the
  // screen. The event's window position alone is not enough: an event made
  // before the latest move was handled is relative to where the window was.
  services_.window.MoveTo(face_.ScreenX(sender.Left() + x) - grasp_x_, face_.ScreenY(sender.Top() + y) - grasp_y_);
}

void TForm1::AcceptMoveKeys(const std::array<int32_t, 5>& key_index) {
  for (int i = 1; i <= 4; ++i) SetMoveKey(i, key_index[i]);
}

void TForm1::ResetHiscores() {
  // While a replay is watched the best scores in force are its own; the
  // player's are those it gives back.
  int32_t& a = watch_ ? watch_->player.hiscore_a : state_.HiscoreA;
  int32_t& b = watch_ ? watch_->player.hiscore_b : state_.HiscoreB;
  a = 0;
  b = 0;
  settings_->WriteInteger(setting::kHiscoreA, 0);
  settings_->WriteInteger(setting::kHiscoreB, 0);
}

int32_t TForm1::StoredSoundMode() { return settings_->ReadInteger(setting::kSoundMode, kNoSoundMode); }

bool TForm1::ChooseSoundMode(std::string_view caption) {
  const int32_t mode = SoundModeOfCaption(caption);
  if (mode == kNoSoundMode) return true;
  const SoundMode& chosen = kSoundModes[size_t(mode)];
  sound_.SetSoundOn(chosen.sound_on);
  settings_->WriteInteger(setting::kSoundMode, mode);
  return !chosen.sound_on || sound_.LoadSamples(chosen.output);
}

void TForm1::ForgetSoundMode() { settings_->WriteInteger(setting::kSoundMode, kNoSoundMode); }

bool TForm1::TakeFirstRun() {
  if (settings_->ReadInteger(setting::kFirstRun, 0) == 1) return false;
  settings_->WriteInteger(setting::kFirstRun, 1);
  return true;
}

}  // namespace vorn
