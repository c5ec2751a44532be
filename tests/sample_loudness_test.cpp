// The loudness of the seven generated samples at full volume: within 3 dB
// of each other. Loudness is ITU-R BS.1770's: the mean square of the sound
// under its K-weighting (a high-pass below about 40 Hz and a +4 dB shelf
// above about 1.5 kHz, for how the ear weighs frequencies), over the whole
// sample, which sounds from its start to its end (the game-over jingle's
// short rests count as part of it), in LUFS, measured by libebur128.
// Printed too, with the levels of the samples through the handheld speaker
// (docs/sound.md lists both).
#include <gtest/gtest.h>

#include <ebur128.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "codecs/wav.h"
#include "platform/file_bytes.h"
#include "platform/pcm_samples.h"
#include "sound/sample_set.h"
#include "sound/speaker.h"

namespace vorn {
namespace {

// The BS.1770 loudness of a mono sound, in LUFS.
double Loudness(const std::vector<float>& samples, int rate) {
  const auto window_ms = static_cast<unsigned long>(1000.0 * double(samples.size()) / rate);
  ebur128_state* state = ebur128_init(1, unsigned(rate), EBUR128_MODE_M);
  EXPECT_NE(state, nullptr);
  if (state == nullptr) return 0;
  double loudness = 0;
  // Mode M keeps 400 ms already: a shorter window is "no change".
  const int window_set = ebur128_set_max_window(state, window_ms);
  const bool measured = (window_set == EBUR128_SUCCESS || window_set == EBUR128_ERROR_NO_CHANGE) &&
                        ebur128_add_frames_float(state, samples.data(), samples.size()) == EBUR128_SUCCESS &&
                        ebur128_loudness_window(state, window_ms, &loudness) == EBUR128_SUCCESS;
  ebur128_destroy(&state);
  EXPECT_TRUE(measured);
  return loudness;
}

TEST(SampleLoudness, TheSevenAreWithinThreeDecibelsOfEachOther) {
  std::vector<double> levels;
  for (std::string_view file : kSampleFiles) {
    const Result<Bytes> bytes =
        ReadFileBytes(std::string(VORN_RUN_DIR) + "/SOUND/" + std::string(file), kMaxSampleBytes);
    ASSERT_TRUE(bytes.ok()) << file;
    const Result<Sound> sound = DecodeWav(bytes.value());
    ASSERT_TRUE(sound.ok()) << file;
    std::vector<float> samples = Pcm16ToFloats(sound.value().mono);
    levels.push_back(Loudness(samples, sound.value().rate));
    ShapeForHandheld(samples, sound.value().rate);
    std::printf("%-10s %6.2f LUFS, through the handheld speaker %6.2f LUFS\n", std::string(file).c_str(), levels.back(),
                Loudness(samples, sound.value().rate));
  }
  const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
  std::printf("spread: %.2f dB\n", *loudest - *quietest);
  EXPECT_LE(*loudest - *quietest, 3.0);
}

}  // namespace
}  // namespace vorn
