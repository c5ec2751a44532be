// A small piezo-beeper synthesiser for the game's sounds.
//
// Sounds are built as floating-point waves at one sample rate, from
// band-limited square tones (shaped by a piezo disc's response, loud around
// its resonance, thin in the bass) and rests, each note with short fades so
// nothing clicks. Normalise scales a wave to a peak level and gives 16-bit
// samples. Everything is deterministic.
#pragma once

#include <cstdint>
#include <vector>

namespace vorn::assetgen {

using Wave = std::vector<double>;

struct Note {
  double hz;  // 0 is a rest
  double ms;
  double level = 1.0;
  double flutter_hz = 0;  // > 0: the note is chopped at this rate (a buzz)
  double drive = 2.2;     // how hard the disc is driven: higher is harsher
};

class Synth {
 public:
  explicit Synth(int rate) : rate_(rate) {}
  int Rate() const { return rate_; }

  // The notes one after another.
  Wave Play(const std::vector<Note>& notes) const;

 private:
  Wave Tone(const Note& note) const;
  int rate_;
};

std::vector<int16_t> Normalise(const Wave& wave, double peak);

}  // namespace vorn::assetgen
