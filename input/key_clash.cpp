#include "input/key_clash.h"

namespace vorn {

std::array<bool, 5> ClashingLists(const std::array<int32_t, 5>& shown) {
  std::array<bool, 5> clashing{};
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) {
      if (j != i && shown[i] == shown[j]) clashing[i] = true;
    }
  }
  return clashing;
}

}  // namespace vorn
