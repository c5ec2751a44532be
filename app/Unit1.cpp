#include "app/Unit1.h"

#include <string>
#include <utility>

namespace vorn {

namespace {

// The controls that drag the window: the face, the move buttons, the empty
// ALARM area and the cover over the LCD.
constexpr ControlId kDragControls[] = {Im_Base, Puls_NW, Puls_SW, Puls_NE, Puls_SE, Puls_Alarm, Im_SchermoTop};

// Binds a mouse handler of the game that uses only the button.
TMouseEvent ButtonHandler(Game& game, void (Game::*handler)(TMouseButton)) {
  return [&game, handler](TImage&, TMouseButton button, TShiftState, int, int) { (game.*handler)(button); };
}

// Binds a timer to its handler in the game.
void Bind(TTimer& timer, Game& game, void (Game::*handler)()) {
  timer.OnTimer = [&game, handler](TTimer&) { (game.*handler)(); };
}

}  // namespace

TForm1::TForm1(Form1Services services)
    : services_(std::move(services)),
      timers_(services_.scheduler),
      sound_(services_.sound_library),
      game_(GameContext{state_, groups_, timers_, random_, sound_, services_.time_of_day}),
      move_keys_(state_, groups_, keys_) {
  missing_pictures_ = controls_.LoadPictures(services_.pictures);
  AttachHandlers();
}

void TForm1::AttachHandlers() {
  MainControls& c = controls_;
  c[Puls_GameA].OnMouseDown = ButtonHandler(game_, &Game::Puls_GameAMouseDown);
  c[Puls_GameA].OnMouseUp = ButtonHandler(game_, &Game::Puls_GameAMouseUp);
  c[Puls_GameB].OnMouseDown = ButtonHandler(game_, &Game::Puls_GameBMouseDown);
  c[Puls_GameB].OnMouseUp = ButtonHandler(game_, &Game::Puls_GameBMouseUp);
  c[Puls_Time].OnMouseDown = ButtonHandler(game_, &Game::Puls_TimeMouseDown);
  c[Puls_Time].OnMouseUp = ButtonHandler(game_, &Game::Puls_TimeMouseUp);
  c[Puls_ACL].OnMouseDown = ButtonHandler(game_, &Game::Puls_ACLMouseDown);
  c[Puls_ACL].OnMouseUp = ButtonHandler(game_, &Game::Puls_ACLMouseUp);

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
      Im_BaseMouseDown(sender, button, shift, x, y);
    };
    controls_[id].OnMouseMove = [this](TImage& sender, TShiftState shift, int x, int y) {
      Im_BaseMouseMove(sender, shift, x, y);
    };
  }
}

void TForm1::FormCreate() {
  settings_ = services_.open_settings();
  game_.AttachSettings(*settings_);
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "Key" + std::to_string(i);
    keys_.KeyIndex[i] = settings_->ReadInteger(name, kDefaultKeyIndex[i]);
    settings_->WriteInteger(name, keys_.KeyIndex[i]);
    keys_.AssegnaWord(i, keys_.KeyIndex[i]);
    controls_[kMoveButton[i]].Hint = MoveKeyHint(keys_.KeyIndex[i]);
  }
  controls_[Im_Miss3].SetPicture(controls_[Im_Miss2].GetPicture());
  groups_.Bind(controls_);
  state_.HiscoreA = settings_->ReadInteger("HiscoreA", state_.HiscoreA);
  state_.HiscoreB = settings_->ReadInteger("HiscoreB", state_.HiscoreB);
  state_.GameMode = kModeLit;
  groups_.RiempiSchermo();
  view_.Load(*settings_);
}

void TForm1::FormActivate() {
  if (!FirstActivate) return;
  FirstActivate = false;
  if (show_splash) show_splash();
}

void TForm1::FormClose() { sound_.ReleaseSamples(); }

void TForm1::Im_BaseMouseDown(TImage& sender, TMouseButton, TShiftState, int x, int y) {
  DragX = x;
  DragY = y;
  grasp_x_ = face_.WindowX(sender.Left() + x);
  grasp_y_ = face_.WindowY(sender.Top() + y);
}

void TForm1::Im_BaseMouseMove(TImage& sender, TShiftState shift, int x, int y) {
  if (!shift.left || view_.FullScreen()) return;
  WindowHost& window = services_.window;
  window.MoveTo(window.Left() + face_.WindowX(sender.Left() + x) - grasp_x_,
                window.Top() + face_.WindowY(sender.Top() + y) - grasp_y_);
}

}  // namespace vorn
