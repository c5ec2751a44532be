#include "web/core/page_core.h"

#include <memory>

#include "display/plain_pictures.h"
#include "input/move_keys.h"
#include "platform/settings_names.h"

namespace vorn {

namespace {

// The position 1..4 of a move button; 0 for any other control.
int MovePosition(const TImage* control, MainControls& controls) {
  for (int i = 1; i <= 4; ++i) {
    if (control == &controls[kMoveButton[i]]) return i;
  }
  return 0;
}

}  // namespace

int PictureOf(const Picture& picture) {
  if (picture.Empty()) return kNoPicture;
  const size_t index = CatalogueIndex(picture.Source());
  return index < kControlCount ? int(index) : kNoPicture;
}

int PictureOf(const TImage& control) { return PictureOf(control.GetPicture()); }

PageCore::PageCore(PageEvents& page)
    : page_(page),
      sound_(page),
      form_(Form1Services{scheduler_, time_of_day_, window_, desktop_, sound_,
                          [this] { return std::make_unique<PageStore>(stored_, page_); }, PlainPicture}) {
  form_.Controls().Surface().on_change = [this](TImage& control, ImageChange) {
    page_.ControlChanged(int(CatalogueIndex(control.Name())), control.Visible(), PictureOf(control));
  };
  form_.Controls().Surface().on_popup = [this](int x, int y) { page_.Popup(x, y); };
  form_.on_pause_changed = [this] { page_.PauseChanged(form_.Paused()); };
  form_.Repaints().on_pending = [this] { page_.RepaintWanted(); };
}

void PageCore::PutStored(std::string_view name, std::string text) {
  if (name.size() > kLongestStored) return;
  if (text.size() > kLongestStored) text.clear();
  stored_.PutText(name, std::move(text));
}

void PageCore::StartUp() { form_.FormCreate(); }

void PageCore::PointerDown(int pointer, TMouseButton button, int x, int y) {
  ImageSurface& surface = form_.Controls().Surface();
  const int position = MovePosition(surface.ControlAt(x, y), form_.Controls());
  if (button == TMouseButton::Left && position != 0 && held_positions_.count(pointer) == 0) {
    held_positions_[pointer] = position;
    PositionDown(position);
    return;
  }
  surface.MouseDown(button, PressOf(button), x, y);
}

void PageCore::PointerUp(int pointer, TMouseButton button, int x, int y) {
  const auto held = held_positions_.find(pointer);
  if (held != held_positions_.end() && button == TMouseButton::Left) {
    const int position = held->second;
    held_positions_.erase(held);
    PositionUp(position);
    return;
  }
  form_.Controls().Surface().MouseUp(button, TShiftState{}, x, y);
}

void PageCore::PositionDown(int position) {
  const uint16_t key = PositionKey(position);
  if (key != 0) KeyDown(key);
}

void PageCore::PositionUp(int position) {
  const uint16_t key = PositionKey(position);
  if (key != 0) KeyUp(key);
}

bool PageCore::Vibration() { return store_.ReadInteger(setting::kVibration, touch_screen_ ? 1 : 0) == 1; }

void PageCore::SetVibration(bool on) { store_.WriteInteger(setting::kVibration, on ? 1 : 0); }

uint16_t PageCore::PositionKey(int position) {
  return position >= 1 && position <= 4 ? form_.Keys().KeyCode[size_t(position)] : 0;
}

}  // namespace vorn
