/*
 * Turns a loudness percentage into an amplitude gain in 1/128 steps.
 */
#include "sound/volume.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

constexpr double kGainSteps = 128;     // SDL_mixer's MIX_MAX_VOLUME
constexpr double kDbPerDoubling = 10;  // of loudness

}  // namespace

double VolumeGain(int percent) {
  if (percent >= kFullVolume) return 1;
  const double db = kDbPerDoubling * std::log2(std::max(percent, 1) / double(kFullVolume));
  // For 50, db is -10 and 128 * 0.3162 = 40.5 rounds to 40: gain 0.3125.
  const double steps = std::round(kGainSteps * std::pow(10.0, db / 20));
  return std::max(steps, 1.0) / kGainSteps;
}

}  // namespace vorn
