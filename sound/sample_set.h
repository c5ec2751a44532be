// SampleSet: the seven wave samples of the game and the two sound cues.
//
// Holds SoundOn (false until PLAY turns it on), the seven sample handles and
// LaneSound[1..4], all 0 until LoadSamples succeeds; a handle of 0 means "no
// sample" and its cues stay silent. The set does not own the library it is
// given: the library must outlive the set. Every call returns at once.
// LoadSamples is made at most once, at PLAY, only with SoundOn true; it fails
// only when the upper-left lane's sample (NW) did not load, and then names
// that file on standard error (ReportProblem) and leaves LaneSound at 0
// without freeing anything. When it succeeds, each other sample that did not
// load is named once on standard error. Suona and Silenzio do nothing
// while SoundOn is false. Muting silences the set without touching SoundOn:
// it stops every sound, and Suona then does nothing until the set is
// unmuted; the samples stay loaded. ReleaseSamples frees all seven handles (0 or not)
// and closes the library, whatever SoundOn is.
//
// The volume (sound/volume.h) and the speaker (sound/speaker.h) are the
// set's too, full and Clean until changed, each independent of the mute.
// The library hears of them only while SoundOn: LoadSamples hands it those
// that differ from full and Clean (SetGain, SetSampleShaping) after
// FSOUND_SetOutput and before the loads, so that the samples load shaped;
// a change while SoundOn is handed over at once. With the defaults the
// library sees only the seven calls.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/sound_library.h"
#include "sound/speaker.h"
#include "sound/volume.h"

namespace vorn {

// The seven sample files of the SOUND folder, in load order (the order of
// the Sample* handles below), named exactly as they lie on disk.
inline constexpr std::array<std::string_view, 7> kSampleFiles{"NW.WAV",    "NE.WAV",   "SW.WAV",  "SE.WAV",
                                                              "Point.wav", "Miss.wav", "Over.wav"};

class SampleSet {
 public:
  explicit SampleSet(SoundLibrary& library) : library_(library) {}

  bool SoundOn() const { return sound_on_; }
  void SetSoundOn(bool on) { sound_on_ = on; }
  bool Muted() const { return muted_; }
  void SetMuted(bool muted);
  // The volume in percent of full loudness, as given (1 .. 100).
  int Volume() const { return volume_; }
  void SetVolume(int percent);
  Speaker SpeakerModel() const { return speaker_; }
  void SetSpeaker(Speaker speaker);

  uint32_t SampleNW() const { return handles_[kNW]; }
  uint32_t SampleNE() const { return handles_[kNE]; }
  uint32_t SampleSW() const { return handles_[kSW]; }
  uint32_t SampleSE() const { return handles_[kSE]; }
  uint32_t SamplePoint() const { return handles_[kPoint]; }
  uint32_t SampleMiss() const { return handles_[kMiss]; }
  uint32_t SampleOver() const { return handles_[kOver]; }
  // The sample of lane 1 (NW) to 4 (SE); 0 for any other number.
  uint32_t LaneSound(int lane) const;

  // Starts the library on `output` (1 or 2) and loads the seven samples.
  // True when the sample set is present (SampleNW loaded).
  bool LoadSamples(int output);
  // Starts `sample` once on a free channel; sounds already playing go on.
  void Suona(uint32_t sample);
  // Stops every sound that is playing.
  void Silenzio();
  void ReleaseSamples();

 private:
  // Positions in handles_, in load order.
  enum Index { kNW, kNE, kSW, kSE, kPoint, kMiss, kOver, kCount };

  SoundLibrary& library_;
  bool sound_on_ = false;
  bool muted_ = false;
  int volume_ = kFullVolume;
  Speaker speaker_ = Speaker::kClean;
  std::array<uint32_t, kCount> handles_{};
  std::array<uint32_t, 5> lane_sound_{};  // [1..4] used
};

}  // namespace vorn
