#include "sound/sample_set.h"

#include <initializer_list>
#include <string>

#include "platform/report.h"

namespace vorn {

namespace {

constexpr int kMixRate = 22050;
constexpr int kSoftwareChannels = 64;
constexpr unsigned kInitFlags = 0;
constexpr unsigned kLoadMode = 0x2000;

// Where the sample files lie, as the library is given them.
constexpr std::string_view kSoundFolder = ".\\SOUND\\";

// The path of sample i, as the library is given it.
std::string SamplePath(size_t i) { return std::string(kSoundFolder) + std::string(kSampleFiles[i]); }

}  // namespace

uint32_t SampleSet::LaneSound(int lane) const { return lane >= 1 && lane <= 4 ? lane_sound_[size_t(lane)] : 0; }

bool SampleSet::LoadSamples(int output) {
  library_.FSOUND_Init(kMixRate, kSoftwareChannels, kInitFlags);
  library_.FSOUND_SetOutput(output);
  if (volume_ != kFullVolume) library_.SetGain(VolumeGain(volume_));
  if (speaker_ != Speaker::kClean) library_.SetSampleShaping(ShapingFor(speaker_));
  static_assert(kSampleFiles.size() == kCount);
  for (size_t i = 0; i < handles_.size(); ++i) {
    handles_[i] = library_.FSOUND_Sample_Load(kAnySampleSlot, SamplePath(i).c_str(), kLoadMode, 0);
  }
  if (SampleNW() == 0) {
    ReportProblem(HostSoundPath(SamplePath(kNW)) + " is missing or damaged: the sound cannot start.");
    return false;
  }
  for (size_t i = 0; i < handles_.size(); ++i) {
    if (handles_[i] == 0) {
      ReportProblem(HostSoundPath(SamplePath(i)) + " is missing or damaged: its sound stays silent.");
    }
  }
  lane_sound_ = {0, SampleNW(), SampleNE(), SampleSW(), SampleSE()};
  return true;
}

void SampleSet::Suona(uint32_t sample) {
  if (sound_on_ && !muted_) library_.FSOUND_PlaySound(kAnyFreeChannel, sample);
}

void SampleSet::SetMuted(bool muted) {
  muted_ = muted;
  if (muted_) Silenzio();
}

void SampleSet::SetVolume(int percent) {
  if (percent == volume_) return;
  volume_ = percent;
  if (sound_on_) library_.SetGain(VolumeGain(volume_));
}

void SampleSet::SetSpeaker(Speaker speaker) {
  if (speaker == speaker_) return;
  speaker_ = speaker;
  if (sound_on_) library_.SetSampleShaping(ShapingFor(speaker_));
}

void SampleSet::Silenzio() {
  if (sound_on_) library_.FSOUND_StopSound(kAllChannels);
}

void SampleSet::ReleaseSamples() {
  for (Index sample : {kNW, kNE, kSW, kSE, kMiss, kOver, kPoint}) {
    library_.FSOUND_Sample_Free(handles_[sample]);
  }
  library_.FSOUND_Close();
}

}  // namespace vorn
