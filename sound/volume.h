// The volume: the steps the player chooses between, from very quiet to
// full, and the gain each plays at.
//
// A step is a share of full loudness, not of amplitude: loudness doubles
// with every 10 dB (the sone scale), so step p % plays 10 * log2(p / 100) dB
// below full: 50 % at -10 dB, 25 % at -20 dB, 5 % at -43 dB. The gain is
// that level's amplitude rounded to 1/128, the finest step of the desktop's
// mixer (SDL_mixer's volumes 0 .. 128), so that every edition plays exactly
// the same gain; none is rounded to 0. Full volume is a gain of exactly 1:
// the samples as they are. docs/sound.md gives the table.
#pragma once

#include <array>

namespace vorn {

// The steps, in percent of full loudness, quietest first; the last one is
// the default.
inline constexpr std::array<int, 6> kVolumeLevels = {5, 10, 25, 50, 75, 100};
inline constexpr int kFullVolume = 100;

// The gain of volume `percent` (1 .. 100; more plays at 1, less at the
// smallest gain).
double VolumeGain(int percent);

}  // namespace vorn
