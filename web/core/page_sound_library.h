// PageSoundLibrary: the sound library of the browser edition, which hands
// every sound to the page (PageEvents) to play with the Web Audio API.
//
// A load asks the page whether it has the sample whose file name ends the
// path (one of kSampleFiles, letter case as written); the handle of sample
// i is i + 1, 0 when the page has no such file. A play of a known handle asks
// the page to start that sample, a stop of any channel to stop every sound;
// the page mixes and owns the sounds, so init, output, free and close ask
// nothing of it. Nothing fails; handle 0 and unknown handles do nothing.
// The gain goes to the page as it is given; a shaping is kept here, the
// page told whether there is one, and Shape runs it on the samples the page
// hands over (the page keeps no model of its own).
#pragma once

#include <span>

#include "platform/sound_library.h"
#include "web/core/page_events.h"

namespace vorn {

class PageSoundLibrary : public SoundLibrary {
 public:
  explicit PageSoundLibrary(PageEvents& page) : page_(page) {}

  bool FSOUND_Init(int, int, unsigned) override { return true; }
  bool FSOUND_SetOutput(int) override { return true; }
  uint32_t FSOUND_Sample_Load(int index, const char* path, unsigned mode, int offset) override;
  int FSOUND_PlaySound(int channel, uint32_t sample) override;
  bool FSOUND_StopSound(int channel) override;
  void FSOUND_Sample_Free(uint32_t) override {}
  void FSOUND_Close() override {}
  void SetGain(double gain) override { page_.GainChanged(gain); }
  void SetSampleShaping(SampleShaping shaping) override;

  // Shapes one sample of the page's, at `rate`, with the shaping now; leaves
  // it as it is when there is none.
  void Shape(std::span<float> samples, int rate) const;

 private:
  PageEvents& page_;
  SampleShaping shaping_;
};

}  // namespace vorn
