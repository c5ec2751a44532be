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

// Pitches: the upper ramps sound higher than the lower ones, the west ramps
// lower than the east ones, so each lane is told apart by ear.
const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      {"NW.WAV", {{1175, 70}}},
      {"NE.WAV", {{1568, 70}}},
      {"SW.WAV", {{880, 70}}},
      {"SE.WAV", {{1319, 70}}},
      {"Point.wav", {{2349, 28}, {3136, 42}}},
      {"Miss.wav", {{156, 420, 1.0, 24, 9.0}}},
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
