// 16-bit PCM samples as the floats a SampleShaping works on
// (platform/sound_library.h), and back.
//
// Pcm16ToFloats divides each sample by 32768 (-1 .. just under 1);
// FloatsToPcm16 multiplies by 32768 and rounds to the nearest, holding values
// beyond the 16-bit range at its ends (and NaN at 0), so that a shaping that
// overshoots clips rather than wraps.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vorn {

std::vector<float> Pcm16ToFloats(std::span<const int16_t> pcm);
std::vector<int16_t> FloatsToPcm16(std::span<const float> samples);

}  // namespace vorn
