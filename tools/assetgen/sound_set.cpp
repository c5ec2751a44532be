#include "tools/assetgen/sound_set.h"

#include <vector>

#include "platform/file_bytes.h"
#include "platform/wav.h"
#include "tools/assetgen/synth.h"

namespace vorn::assetgen {
namespace {

struct Recipe {
  const char* file;
  std::vector<Note> notes;
};

// Pitches: the four lanes are the notes of a major chord (G5, C6, E6, G6),
// each at least three semitones from the next: the lower ramps sound lower
// than the upper ones, the west lower than the east, so each lane is told
// apart by ear. The point is a rising two-note blip above them all, the miss
// a low chopped buzz, the game over a falling jingle that settles on C.
const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      {"NW.WAV", {{1047, 70}}},
      {"NE.WAV", {{1568, 70}}},
      {"SW.WAV", {{784, 70}}},
      {"SE.WAV", {{1319, 70}}},
      {"Point.wav", {{2349, 28}, {3136, 42}}},
      {"Miss.wav", {{131, 420, 1.0, 22, 9.0}}},
      {"Over.wav",
       {{1568, 110}, {0, 30}, {1319, 110}, {0, 30}, {1047, 110}, {0, 30}, {784, 110}, {0, 60}, {1047, 330}}},
  };
  return recipes;
}

}  // namespace

Result<bool> WriteSoundSet(const std::string& folder) {
  const Synth synth(kSoundRate);
  for (const Recipe& recipe : Recipes()) {
    const std::vector<int16_t> samples = Normalise(synth.Play(recipe.notes), 0.85);
    Result<bool> written = WriteFileBytes(folder + "/" + recipe.file, EncodeWav(samples, kSoundRate));
    if (!written.ok()) return written;
  }
  return Result<bool>::Ok(true);
}

}  // namespace vorn::assetgen
