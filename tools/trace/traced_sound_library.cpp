#include "tools/trace/traced_sound_library.h"

#include <utility>

namespace vorn::trace {

bool TracedSoundLibrary::FSOUND_Init(int mixrate, int maxsoftwarechannels, unsigned flags) {
  return inner_.FSOUND_Init(mixrate, maxsoftwarechannels, flags);
}

bool TracedSoundLibrary::FSOUND_SetOutput(int outputtype) { return inner_.FSOUND_SetOutput(outputtype); }

uint32_t TracedSoundLibrary::FSOUND_Sample_Load(int index, const char* path, unsigned mode, int offset) {
  return inner_.FSOUND_Sample_Load(index, path, mode, offset);
}

int TracedSoundLibrary::FSOUND_PlaySound(int channel, uint32_t sample) {
  if (sample != 0) writer_.Line("sound " + inner_.SampleName(sample));
  return inner_.FSOUND_PlaySound(channel, sample);
}

bool TracedSoundLibrary::FSOUND_StopSound(int channel) {
  writer_.Line("silence");
  return inner_.FSOUND_StopSound(channel);
}

void TracedSoundLibrary::FSOUND_Sample_Free(uint32_t sample) { inner_.FSOUND_Sample_Free(sample); }

void TracedSoundLibrary::FSOUND_Close() { inner_.FSOUND_Close(); }

void TracedSoundLibrary::SetGain(double gain) { inner_.SetGain(gain); }

void TracedSoundLibrary::SetSampleShaping(SampleShaping shaping) { inner_.SetSampleShaping(std::move(shaping)); }

}  // namespace vorn::trace
