#include "input/key_data.h"

namespace vorn {

void KeyData::AssegnaWord(int i, int32_t k) {
  if (k >= 1 && k <= 26) KeyCode[i] = uint16_t(64 + k);
}

std::string MoveKeyHint(int32_t k) {
  // The character of code 64 + k, as one byte (a hand-edited index outside
  // 1..26 gives whatever character that is; it is never used as a key).
  return "Use key " + std::string(1, char(uint8_t(64 + k)));
}

}  // namespace vorn
