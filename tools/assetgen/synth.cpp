#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorn::assetgen {
namespace {

constexpr double kResonanceHz = 3200;
constexpr double kFadeInMs = 3;
constexpr double kFadeOutMs = 6;

// Loudness of a piezo disc at a frequency: a broad peak at its resonance
// over a flat floor, falling away below 300 Hz. A low buzz keeps enough of
// its fundamental to sound (and measure) low.
double PiezoGain(double hz) {
  const double q = (hz - kResonanceHz) / 2200.0;
  const double bass = std::min(1.0, hz / 300.0);
  return bass * (1 / (1 + q * q) + 0.3);
}

}  // namespace

Wave Synth::Tone(const Note& note) const {
  const size_t count = size_t(std::lround(note.ms * rate_ / 1000.0));
  Wave wave(count, 0.0);
  if (note.hz <= 0) return wave;
  const double nyquist = rate_ / 2.0;
  for (int n = 1; n * note.hz < nyquist * 0.9; n += 2) {  // odd harmonics of a square
    const double amp = PiezoGain(n * note.hz) / n;
    const double step = 2 * std::numbers::pi * n * note.hz / rate_;
    for (size_t i = 0; i < count; ++i) wave[i] += amp * std::sin(step * double(i));
  }
  // A piezo driven hard is a clipped square: level each tone to unit peak and
  // saturate it softly, which also keeps low buzzes as loud as high beeps.
  double top = 0;
  for (double v : wave) top = std::max(top, std::abs(v));
  for (double& v : wave) v = std::tanh(note.drive * v / top) / std::tanh(note.drive);
  const double fade_in = kFadeInMs * rate_ / 1000.0, fade_out = kFadeOutMs * rate_ / 1000.0;
  for (size_t i = 0; i < count; ++i) {
    double envelope = std::min({1.0, double(i) / fade_in, double(count - 1 - i) / fade_out});
    if (note.flutter_hz > 0) {
      envelope *= 0.55 + 0.45 * std::cos(2 * std::numbers::pi * note.flutter_hz * double(i) / rate_);
    }
    wave[i] *= envelope * note.level;
  }
  return wave;
}

Wave Synth::Play(const std::vector<Note>& notes) const {
  Wave wave;
  for (const Note& note : notes) {
    const Wave tone = Tone(note);
    wave.insert(wave.end(), tone.begin(), tone.end());
  }
  return wave;
}

std::vector<int16_t> Normalise(const Wave& wave, double peak) {
  double top = 0;
  for (double v : wave) top = std::max(top, std::abs(v));
  const double scale = top > 0 ? peak * 32767.0 / top : 0.0;
  std::vector<int16_t> samples;
  samples.reserve(wave.size());
  for (double v : wave) samples.push_back(int16_t(std::lround(v * scale)));
  return samples;
}

}  // namespace vorn::assetgen
