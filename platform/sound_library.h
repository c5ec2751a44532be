// SoundLibrary: the seven calls through which the program plays its samples,
// and two of our own: the volume and the shaping of the samples.
//
// The sample set (sound/sample_set.h) is the only caller. It uses the seven
// calls in a fixed order: FSOUND_Init, then FSOUND_SetOutput, then the loads;
// plays and stops while the game runs; frees and one FSOUND_Close at the end.
// SetGain and SetSampleShaping are accepted at any time, before FSOUND_Init
// too; each holds until it is called again, through FSOUND_Close. A library
// that was never given them plays the samples as they are. An
// implementation owns every sample it hands out until that sample is freed or
// the library is closed.
// Nothing is ever thrown. A load that fails returns handle 0; a play or free
// of handle 0 (or of an unknown handle) does nothing; free and close are
// accepted when FSOUND_Init was never called. Callers look at no result but
// the load's handle.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vorn {

// Channel and slot numbers with a meaning of their own.
inline constexpr int kAnySampleSlot = -1;   // load: the library picks a free slot
inline constexpr int kAnyFreeChannel = -1;  // play: on whichever channel is free
inline constexpr int kAllChannels = -3;     // stop: every channel

// Changes one sample's sound in place before it is played: its first
// channel, as floats in -1 .. 1 (platform/pcm_samples.h) at `rate` samples a
// second. It may leave values beyond -1 .. 1, which are clipped.
using SampleShaping = std::function<void(std::span<float> samples, int rate)>;

class SoundLibrary {
 public:
  virtual ~SoundLibrary() = default;

  // Prepares mixing at `mixrate` Hz with `maxsoftwarechannels` channels.
  virtual bool FSOUND_Init(int mixrate, int maxsoftwarechannels, unsigned flags) = 0;
  // Chooses the host's output path: 1 and 2 are the two sound outputs the
  // user can pick between; any other number means the host's default.
  virtual bool FSOUND_SetOutput(int outputtype) = 0;
  // Reads a wave file; `path` is relative to the working directory and
  // backslash-separated (see HostSoundPath). Returns the sample's handle, 0 on
  // failure.
  virtual uint32_t FSOUND_Sample_Load(int index, const char* path, unsigned mode, int offset) = 0;
  // Starts the sample once; returns the channel used, or -1 when nothing plays.
  virtual int FSOUND_PlaySound(int channel, uint32_t sample) = 0;
  // Stops the sound on `channel`, or on every channel for kAllChannels.
  virtual bool FSOUND_StopSound(int channel) = 0;
  virtual void FSOUND_Sample_Free(uint32_t sample) = 0;
  // Frees every sample still loaded and releases the output.
  virtual void FSOUND_Close() = 0;

  // The gain (0 .. 1) of everything played from now on, sounds that are
  // playing included; 1 plays the samples as they are.
  virtual void SetGain(double gain) = 0;
  // The shaping of every sample: those loaded are shaped anew, from the
  // sound they were loaded with, at once (a sound that is playing may stop),
  // those loaded later as they load. An empty shaping plays them as they are; a sample whose shaped
  // sound cannot be made plays as before.
  virtual void SetSampleShaping(SampleShaping shaping) = 0;
};

// The host path of a sample path: the program names its files Windows-style,
// relative to the working directory (".\SOUND\NW.WAV"); here every backslash
// becomes '/' ("./SOUND/NW.WAV"). Letter case is kept exactly as written.
inline std::string HostSoundPath(std::string_view path) {
  std::string host(path);
  for (char& c : host) {
    if (c == '\\') c = '/';
  }
  return host;
}

}  // namespace vorn
