#include "tools/assetgen/sound_set.h"

#include <array>
#include <string>
#include <vector>

#include "codecs/wav.h"
#include "platform/file_bytes.h"
#include "sound/sample_set.h"
#include "tools/assetgen/synth.h"

namespace vorn::assetgen {
namespace {

using Recipe = std::vector<Note>;

// Pitches: the four lanes are the notes of a major chord (G5, C6, E6, G6),
// each at least three semitones from the next: the lower ramps sound lower
// than the upper ones, the west lower than the east, so each lane is told
// apart by ear. The point is a rising two-note blip above them all, the miss
// a low chopped buzz, the game over a falling jingle that settles on C.
// One recipe per file of kSampleFiles, in its order: NW, NE, SW, SE, Point,
// Miss, Over.
const std::array<Recipe, kSampleFiles.size()>& Recipes() {
  static const std::array<Recipe, kSampleFiles.size()> recipes = {{
      {{1047, 70}},
      {{1568, 70}},
      {{784, 70}},
      {{1319, 70}},
      {{2349, 28}, {3136, 42}},
      {{131, 420, 1.0, 22, 9.0}},
      {{1568, 110}, {0, 30}, {1319, 110}, {0, 30}, {1047, 110}, {0, 30}, {784, 110}, {0, 60}, {1047, 330}},
  }};
  return recipes;
}

}  // namespace

Result<bool> WriteSoundSet(const std::string& folder) {
  const Synth synth(kSoundRate);
  for (size_t i = 0; i < kSampleFiles.size(); ++i) {
    const std::vector<int16_t> samples = Normalise(synth.Play(Recipes()[i]), 0.85);
    Result<bool> written = WriteFileBytes(folder + "/" + std::string(kSampleFiles[i]), EncodeWav(samples, kSoundRate));
    if (!written.ok()) return written;
  }
  return Result<bool>::Ok(true);
}

}  // namespace vorn::assetgen
