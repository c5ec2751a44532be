// The move-key data: which letter moves the wolf to which position.
//
// KeyIndex[i] is the letter index (1 = "A" .. 26 = "Z") of position i
// (1 NW, 2 NE, 3 SW, 4 SE) as stored under "Key1".."Key4"; KeyCode[i] is the
// key code the move keys test (65 "A" .. 90 "Z"; 0 = no key). Index 0 of
// both arrays is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vorn {

struct KeyData {
  std::array<int32_t, 5> KeyIndex{};
  std::array<uint16_t, 5> KeyCode{};

  // For k in 1..26 sets KeyCode[i] to the code of the k-th capital letter;
  // any other k leaves KeyCode[i] as it was.
  void AssegnaWord(int i, int32_t k);
  // Whether `key` is the key of position i (0, "no key", is no one's).
  bool Moves(int i, uint16_t key) const { return key != 0 && key == KeyCode[i]; }
};

// The default letter index of each position: Q, P, A, L.
inline constexpr std::array<int32_t, 5> kDefaultKeyIndex{0, 17, 16, 1, 12};

// "Use key " followed by the character whose code is 64 + k.
std::string MoveKeyHint(int32_t k);

}  // namespace vorn
