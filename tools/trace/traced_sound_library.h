// TracedSoundLibrary: a recording sound library that also traces what the
// player would hear: "sound NAME" for every sample started (NAME as the
// recording library names it: NW, NE, SW, SE, Point, Miss, Over) and
// "silence" for every stop. A play of handle 0 starts nothing and is not
// traced, nor are the gain and the shaping. Every call is passed on to the
// recording library, which, like the writer, must outlive this one.
#pragma once

#include "sound/recording_sound_library.h"
#include "tools/trace/trace_writer.h"

namespace vorn::trace {

class TracedSoundLibrary : public SoundLibrary {
 public:
  TracedSoundLibrary(RecordingSoundLibrary& inner, TraceWriter& writer) : inner_(inner), writer_(writer) {}

  bool FSOUND_Init(int mixrate, int maxsoftwarechannels, unsigned flags) override;
  bool FSOUND_SetOutput(int outputtype) override;
  uint32_t FSOUND_Sample_Load(int index, const char* path, unsigned mode, int offset) override;
  int FSOUND_PlaySound(int channel, uint32_t sample) override;
  bool FSOUND_StopSound(int channel) override;
  void FSOUND_Sample_Free(uint32_t sample) override;
  void FSOUND_Close() override;
  void SetGain(double gain) override;
  void SetSampleShaping(SampleShaping shaping) override;

 private:
  RecordingSoundLibrary& inner_;
  TraceWriter& writer_;
};

}  // namespace vorn::trace
