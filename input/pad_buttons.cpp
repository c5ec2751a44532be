#include "input/pad_buttons.h"

namespace vorn {

bool PadHold::AnyDown(PadControl control) const {
  for (size_t i = 0; i < kPadButtonCount; ++i) {
    if (down_[i] && kPadMeaning[i] == control) return true;
  }
  return false;
}

PadControl PadHold::Press(PadButton button) {
  const PadControl control = MeaningOf(button);
  bool& down = down_[size_t(button)];
  if (down || control == PadControl::None) return PadControl::None;
  const bool held = AnyDown(control);
  down = true;
  return held ? PadControl::None : control;
}

PadControl PadHold::Release(PadButton button) {
  bool& down = down_[size_t(button)];
  if (!down) return PadControl::None;
  down = false;
  const PadControl control = MeaningOf(button);
  return AnyDown(control) ? PadControl::None : control;
}

std::vector<PadControl> PadHold::ReleaseAll() {
  std::vector<PadControl> released;
  for (size_t i = 0; i < kPadButtonCount; ++i) {
    const PadControl control = Release(PadButton(i));
    if (control != PadControl::None) released.push_back(control);
  }
  return released;
}

}  // namespace vorn
