// RecordingSoundLibrary: a sound library that plays nothing and writes down
// every call made to it, for tests and headless traces.
//
// Each call is kept as one line of text, in the order made, with its
// arguments as the caller gave them, e.g.
//   FSOUND_Sample_Load(-1, ".\SOUND\NW.WAV", 0x2000, 0)
//   FSOUND_PlaySound(-1, 1)
//   SetGain(0.3125)
//   SetSampleShaping(shaped)      (or "none" for an empty shaping)
// A load succeeds when its file is present and then returns the next handle
// (1, 2, 3, ... counting successful loads only); otherwise it returns 0.
// "Present" means, by default, that the file exists on disk (HostSoundPath,
// relative to the working directory, letter case as written); when built with
// a set of file names, that the path's last part ("NW.WAV", "Point.wav") is in
// the set, compared exactly. Handles of 0 and unknown handles are accepted
// everywhere, and every call is accepted in any order.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound_library.h"

namespace vorn {

class RecordingSoundLibrary : public SoundLibrary {
 public:
  RecordingSoundLibrary() = default;  // files present when they exist on disk
  explicit RecordingSoundLibrary(std::set<std::string> present_files) : present_files_(std::move(present_files)) {}

  bool FSOUND_Init(int mixrate, int maxsoftwarechannels, unsigned flags) override;
  bool FSOUND_SetOutput(int outputtype) override;
  uint32_t FSOUND_Sample_Load(int index, const char* path, unsigned mode, int offset) override;
  int FSOUND_PlaySound(int channel, uint32_t sample) override;
  bool FSOUND_StopSound(int channel) override;
  void FSOUND_Sample_Free(uint32_t sample) override;
  void FSOUND_Close() override;
  void SetGain(double gain) override;
  void SetSampleShaping(SampleShaping shaping) override;

  // The shaping last given (empty before any).
  const SampleShaping& Shaping() const { return shaping_; }
  // Every call so far, oldest first.
  const std::vector<std::string>& Calls() const { return calls_; }
  // The name of the sample a handle was loaded from: its file name without
  // the extension ("NW", "Point"); "" for 0 or a handle never handed out.
  // Names stay known after the sample is freed.
  std::string SampleName(uint32_t sample) const;

 private:
  bool Present(const std::string& path) const;

  std::optional<std::set<std::string>> present_files_;
  std::vector<std::string> calls_;
  SampleShaping shaping_;
  std::map<uint32_t, std::string> names_;
  uint32_t next_handle_ = 1;
};

}  // namespace vorn
