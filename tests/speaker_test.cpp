// The handheld speaker's model (sound/speaker.h) measured from outside: the
// spectrum of what it makes of a probe of tones and of the seven generated
// samples, by a Hann-windowed DFT at chosen frequencies computed here (not
// by the model's own code), against the same sounds unshaped; and the
// conversions between 16-bit samples and the floats it shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <limits>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "codecs/wav.h"
#include "platform/file_bytes.h"
#include "platform/pcm_samples.h"
#include "sound/sample_set.h"
#include "sound/speaker.h"

namespace vorn {
namespace {

// The figures docs/sound.md gives for the model.
constexpr double kBandLowHz = 2500;
constexpr double kBandHighHz = 4000;
constexpr double kCutAt500HzDb = 25;

// The amplitude of the component at `hz`, in dB: a DFT at that one
// frequency under a Hann window, scaled so that a sine of amplitude 1 gives
// 0 dB.
double LevelAt(std::span<const float> samples, double hz, int rate) {
  std::complex<double> sum = 0;
  double weights = 0;
  const double n = double(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / (n - 1));
    sum += window * double(samples[i]) * std::polar(1.0, -2 * std::numbers::pi * hz * double(i) / rate);
    weights += window;
  }
  return 20 * std::log10(std::max(2 * std::abs(sum) / weights, 1e-12));
}

std::vector<float> Shaped(std::vector<float> samples, int rate) {
  ShapeForHandheld(samples, rate);
  return samples;
}

// Tones of equal amplitude every 100 Hz from 200 Hz to 8 kHz, 0.5 s.
constexpr double kProbeFirstHz = 200;
constexpr double kProbeLastHz = 8000;
constexpr double kProbeStepHz = 100;

std::vector<float> Probe(int rate) {
  std::vector<float> probe(size_t(rate / 2), 0.0f);
  for (double hz = kProbeFirstHz; hz <= kProbeLastHz; hz += kProbeStepHz) {
    const double phase = hz * hz * 1e-4;  // spread, so that the tones never add up to a spike
    for (size_t i = 0; i < probe.size(); ++i) {
      probe[i] += float(0.01 * std::sin(2 * std::numbers::pi * hz * double(i) / rate + phase));
    }
  }
  return probe;
}

TEST(HandheldSpeaker, PeaksInTheResonanceBandAndCutsTheBass) {
  for (int rate : {22050, 44100, 48000}) {
    SCOPED_TRACE(std::to_string(rate) + " Hz");
    const std::vector<float> probe = Probe(rate);
    const std::vector<float> shaped = Shaped(probe, rate);
    double peak_hz = 0, peak_db = -std::numeric_limits<double>::infinity(), at_500_db = 0;
    std::string table;
    for (double hz = kProbeFirstHz; hz <= kProbeLastHz; hz += kProbeStepHz) {
      const double db = LevelAt(shaped, hz, rate) - LevelAt(probe, hz, rate);
      if (db > peak_db) {
        peak_db = db;
        peak_hz = hz;
      }
      if (hz == 500) at_500_db = db;
      for (double shown :
           {200.0, 500.0, 1000.0, 2000.0, 2500.0, 3000.0, 3200.0, 3500.0, 4000.0, 5000.0, 6000.0, 8000.0}) {
        if (hz == shown) table += " " + std::to_string(int(hz)) + ": " + std::to_string(db).substr(0, 6);
      }
    }
    std::printf("handheld speaker at %d Hz, dB against the probe:%s\n", rate, table.c_str());
    EXPECT_GE(peak_hz, kBandLowHz);
    EXPECT_LE(peak_hz, kBandHighHz);
    EXPECT_LT(peak_db, 0.1) << "no frequency comes out louder than it went in";
    EXPECT_GT(peak_db, -0.5);
    EXPECT_LE(at_500_db, -kCutAt500HzDb);
  }
}

Sound LoadSample(std::string_view file) {
  const Result<Bytes> bytes = ReadFileBytes(std::string(VORN_RUN_DIR) + "/SOUND/" + std::string(file), kMaxSampleBytes);
  EXPECT_TRUE(bytes.ok()) << file;
  if (!bytes.ok()) return Sound{};
  Result<Sound> sound = DecodeWav(bytes.value());
  EXPECT_TRUE(sound.ok()) << file;
  return sound.ok() ? sound.value() : Sound{};
}

// On the game's own samples: at every frequency where a sample sounds (its
// level within 30 dB of its loudest), the gain measured between the shaped
// and the clean sample; the greatest of them all lies in the resonance
// band, and none is above 0 dB.
TEST(HandheldSpeaker, MeasuredOnTheSamplesItsGreatestGainLiesInTheBand) {
  constexpr double kStepHz = 25;
  double best_hz = 0, best_db = -std::numeric_limits<double>::infinity();
  for (std::string_view file : kSampleFiles) {
    SCOPED_TRACE(std::string(file));
    const Sound sound = LoadSample(file);
    ASSERT_FALSE(sound.mono.empty());
    const std::vector<float> clean = Pcm16ToFloats(sound.mono);
    const std::vector<float> shaped = Shaped(clean, sound.rate);
    std::vector<double> levels;
    for (double hz = kProbeFirstHz; hz <= kProbeLastHz; hz += kStepHz) {
      levels.push_back(LevelAt(clean, hz, sound.rate));
    }
    const double loudest = *std::max_element(levels.begin(), levels.end());
    for (size_t i = 0; i < levels.size(); ++i) {
      if (levels[i] < loudest - 30) continue;
      const double hz = kProbeFirstHz + kStepHz * double(i);
      const double gain_db = LevelAt(shaped, hz, sound.rate) - levels[i];
      EXPECT_LT(gain_db, 0.5) << hz << " Hz";
      if (gain_db > best_db) {
        best_db = gain_db;
        best_hz = hz;
      }
    }
  }
  std::printf("greatest gain measured on the samples: %.2f dB at %.0f Hz\n", best_db, best_hz);
  EXPECT_GE(best_hz, kBandLowHz);
  EXPECT_LE(best_hz, kBandHighHz);
}

TEST(HandheldSpeaker, CleanShapesNothingAndHandheldIsTheModel) {
  EXPECT_FALSE(ShapingFor(Speaker::kClean));
  const SampleShaping handheld = ShapingFor(Speaker::kHandheld);
  ASSERT_TRUE(handheld);
  std::vector<float> probe = Probe(22050);
  handheld(probe, 22050);
  EXPECT_EQ(probe, Shaped(Probe(22050), 22050));
}

// Where the rate leaves no room for the resonance (half the rate below it),
// the sections that do not fit are left out: the sound stays finite and no
// louder than it was.
TEST(HandheldSpeaker, ARateTooLowForTheModelStillShapesSafely) {
  for (int rate : {4000, 6000, 8000}) {
    SCOPED_TRACE(std::to_string(rate) + " Hz");
    std::vector<float> tone(size_t(rate / 4));
    for (size_t i = 0; i < tone.size(); ++i)
      tone[i] = float(0.5 * std::sin(2 * std::numbers::pi * 300 * double(i) / rate));
    const std::vector<float> shaped = Shaped(tone, rate);
    for (float v : shaped) ASSERT_TRUE(std::isfinite(v));
    EXPECT_LE(LevelAt(shaped, 300, rate), LevelAt(tone, 300, rate) + 0.1);
  }
  std::vector<float> untouched = {0.25f, -0.5f};
  ShapeForHandheld(untouched, 0);
  EXPECT_EQ(untouched, (std::vector<float>{0.25f, -0.5f}));
}

TEST(PcmSamples, FloatsAreTheSamplesOver32768AndComeBackRoundedAndClipped) {
  const std::vector<int16_t> pcm = {0, 1, -1, 16384, -32768, 32767};
  const std::vector<float> floats = Pcm16ToFloats(pcm);
  EXPECT_EQ(floats, (std::vector<float>{0.0f, 1 / 32768.0f, -1 / 32768.0f, 0.5f, -1.0f, 32767 / 32768.0f}));
  EXPECT_EQ(FloatsToPcm16(floats), pcm);
  const std::vector<float> beyond = {1.5f,
                                     -1.5f,
                                     0.6f / 32768,
                                     -0.6f / 32768,
                                     std::numeric_limits<float>::quiet_NaN(),
                                     std::numeric_limits<float>::infinity()};
  EXPECT_EQ(FloatsToPcm16(beyond), (std::vector<int16_t>{32767, -32768, 1, -1, 0, 32767}));
}

}  // namespace
}  // namespace vorn
