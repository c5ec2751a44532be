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

// A sound's notes, and the peak its file is scaled to (of full scale).
struct Recipe {
  std::vector<Note> notes;
  double peak;
};

// Pitches: the four lanes are the notes of a major chord (G5, C6, E6, G6),
// each at least three semitones from the next: the lower ramps sound lower
// than the upper ones, the west lower than the east, so each lane is told
// apart by ear. The point is a rising two-note blip above them all, the miss
// a low chopped buzz, the game over a falling jingle that settles on C.
// One recipe per file of kSampleFiles, in its order: NW, NE, SW, SE, Point,
// Miss, Over.
// The peaks even out the loudness: scaled to the same peak, the sounds
// differed by 6.6 dB (the miss's chopped buzz the quietest, the point's blip
// the loudest); at these peaks all seven measure within 1.3 dB of each other
// (docs/sound.md says how loudness is measured; the test sample_loudness
// holds them within 3 dB). The miss is as loud as a file can hold it.
const std::array<Recipe, kSampleFiles.size()>& Recipes() {
  static const std::array<Recipe, kSampleFiles.size()> recipes = {{
      {{{1047, 70}}, 0.65},
      {{{1568, 70}}, 0.57},
      {{{784, 70}}, 0.68},
      {{{1319, 70}}, 0.61},
      {{{2349, 28}, {3136, 42}}, 0.54},
      {{{131, 420, 1.0, 22, 9.0}}, 0.99},
      {{{1568, 110}, {0, 30}, {1319, 110}, {0, 30}, {1047, 110}, {0, 30}, {784, 110}, {0, 60}, {1047, 330}}, 0.68},
  }};
  return recipes;
}

}  // namespace

Result<bool> WriteSoundSet(const std::string& folder) {
  const Synth synth(kSoundRate);
  for (size_t i = 0; i < kSampleFiles.size(); ++i) {
    const Recipe& recipe = Recipes()[i];
    const std::vector<int16_t> samples = Normalise(synth.Play(recipe.notes), recipe.peak);
    Result<bool> written = WriteFileBytes(folder + "/" + std::string(kSampleFiles[i]), EncodeWav(samples, kSoundRate));
    if (!written.ok()) return written;
  }
  return Result<bool>::Ok(true);
}

}  // namespace vorn::assetgen
