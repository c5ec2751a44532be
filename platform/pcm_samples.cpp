#include "platform/pcm_samples.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

constexpr double kFullScale = 32768.0;

}  // namespace

std::vector<float> Pcm16ToFloats(std::span<const int16_t> pcm) {
  std::vector<float> samples;
  samples.reserve(pcm.size());
  for (int16_t value : pcm) samples.push_back(float(value / kFullScale));
  return samples;
}

std::vector<int16_t> FloatsToPcm16(std::span<const float> samples) {
  std::vector<int16_t> pcm;
  pcm.reserve(samples.size());
  for (float value : samples) {
    const double scaled = std::isnan(value) ? 0.0 : std::round(double(value) * kFullScale);
    pcm.push_back(int16_t(std::clamp(scaled, -32768.0, 32767.0)));
  }
  return pcm;
}

}  // namespace vorn
