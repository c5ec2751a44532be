#include "input/fixed_keys.h"

namespace vorn {

namespace {

// The index in kFixedKeys of a face button key; kFixedKeys.size() for any
// other key.
size_t FaceKeyIndex(uint16_t code) {
  for (size_t i = 0; i < kFixedKeys.size(); ++i) {
    if (kFixedKeys[i].code == code && FaceButtonOf(kFixedKeys[i].control)) return i;
  }
  return kFixedKeys.size();
}

}  // namespace

bool FaceKeyHold::Press(uint16_t code) {
  const size_t i = FaceKeyIndex(code);
  if (i == kFixedKeys.size() || down_[i]) return false;
  down_[i] = true;
  return true;
}

bool FaceKeyHold::Release(uint16_t code) {
  const size_t i = FaceKeyIndex(code);
  if (i == kFixedKeys.size() || !down_[i]) return false;
  down_[i] = false;
  return true;
}

bool FaceKeyHold::Down(uint16_t code) const {
  const size_t i = FaceKeyIndex(code);
  return i != kFixedKeys.size() && down_[i];
}

bool FaceKeyHold::AnyDown() const {
  for (bool down : down_) {
    if (down) return true;
  }
  return false;
}

}  // namespace vorn
