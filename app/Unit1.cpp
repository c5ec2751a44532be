#include "app/Unit1.h"

#include <string>
#include <utility>

namespace vorn {

namespace {

// The move button of each position 1..4.
constexpr ControlId kMoveButton[5] = {Im_Base, Puls_NW, Puls_NE, Puls_SW, Puls_SE};

// The controls that drag the window: the face, the move buttons, the empty
// ALARM area and the cover over the LCD.
constexpr ControlId kDragControls[] = {Im_Base, Puls_NW, Puls_SW, Puls_NE, Puls_SE, Puls_Alarm, Im_SchermoTop};

}  // namespace

TForm1::TForm1(Form1Services services) : services_(std::move(services)) {
  missing_pictures_ = controls_.LoadPictures(services_.pictures);
  AttachHandlers();
}

void TForm1::AttachHandlers() {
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
}

void TForm1::FormActivate() {
  if (!FirstActivate) return;
  FirstActivate = false;
  if (show_splash) show_splash();
}

void TForm1::FormClose() {
  if (release_sound) release_sound();
}

void TForm1::Im_BaseMouseDown(TImage&, TMouseButton, TShiftState, int x, int y) {
  DragX = x;
  DragY = y;
}

void TForm1::Im_BaseMouseMove(TImage&, TShiftState shift, int x, int y) {
  if (!shift.left) return;
  WindowHost& window = services_.window;
  window.MoveTo(window.Left() + x - DragX, window.Top() + y - DragY);
}

}  // namespace vorn
