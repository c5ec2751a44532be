// RandomSource: the one source of random numbers of the whole program.
//
// RandomState starts at 0 and is never seeded: the numbers a game sees
// depend on every draw made since the program started. RandomBelow(n), for
// n >= 1, steps the state (state * 134775813 + 1, modulo 2^32) and returns
// the upper 32 bits of the 64-bit product state * n: a number 0..n-1.
#pragma once

#include <cstdint>

namespace vorn {

struct RandomSource {
  uint32_t RandomState = 0;

  int32_t RandomBelow(int32_t n) {
    RandomState = RandomState * 134775813u + 1u;
    return int32_t((uint64_t(RandomState) * uint64_t(uint32_t(n))) >> 32);
  }
};

}  // namespace vorn
