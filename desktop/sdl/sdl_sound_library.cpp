#include "desktop/sdl/sdl_sound_library.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "codecs/wav.h"
#include "desktop/sdl/sdl_start.h"
#include "platform/file_bytes.h"
#include "platform/pcm_samples.h"

namespace vorn {

namespace {

// SDL drivers to try for an output number, most wanted first; none when the
// environment names the driver.
std::vector<const char*> WantedDrivers(int outputtype) {
  const char* forced = std::getenv("SDL_AUDIODRIVER");
  if (forced != nullptr && *forced != '\0') return {};
#if defined(_WIN32)
  if (outputtype == 1) return {"winmm"};
  if (outputtype == 2) return {"directsound"};
#elif defined(__linux__)
  if (outputtype == 1) return {"alsa"};
  if (outputtype == 2) return {"pipewire", "pulseaudio"};
#else
  (void)outputtype;
#endif
  return {};
}

bool DriverBuiltIn(std::string_view driver) {
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    if (driver == SDL_GetAudioDriver(i)) return true;
  }
  return false;
}

}  // namespace

Mix_Chunk* LoadWaveChunk(std::span<const uint8_t> bytes, const SampleShaping& shaping) {
  if (bytes.size() > size_t(INT_MAX)) return nullptr;
  const Result<Sound> wave = DecodeWav(bytes);
  if (!wave.ok() || wave.value().rate < kMinWaveRate) return nullptr;
  if (shaping) {
    std::vector<float> samples = Pcm16ToFloats(wave.value().mono);
    shaping(samples, wave.value().rate);
    return LoadWaveChunk(EncodeWav(FloatsToPcm16(samples), wave.value().rate));
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (source == nullptr) return nullptr;
  return Mix_LoadWAV_RW(source, 1);
}

void SdlSoundLibrary::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlSoundLibrary::~SdlSoundLibrary() { FSOUND_Close(); }

bool SdlSoundLibrary::FSOUND_Init(int mixrate, int maxsoftwarechannels, unsigned /*flags*/) {
  if (state_ != State::Closed || mixrate <= 0 || maxsoftwarechannels <= 0) return false;
  mixrate_ = mixrate;
  channels_ = maxsoftwarechannels;
  state_ = State::Initialised;
  return true;
}

bool SdlSoundLibrary::FSOUND_SetOutput(int outputtype) {
  if (state_ != State::Initialised) return false;
  return OpenDevice(outputtype);
}

uint32_t SdlSoundLibrary::FSOUND_Sample_Load(int /*index*/, const char* path, unsigned /*mode*/, int /*offset*/) {
  if (state_ == State::Initialised) OpenDevice(0);
  if (state_ == State::Silent) ReopenAfterSilence();
  if (state_ != State::Open || path == nullptr) return 0;
  Result<Bytes> bytes = ReadFileBytes(FindWorkingFile(data_folders_, HostSoundPath(path)), kMaxSampleBytes);
  Mix_Chunk* chunk = bytes.ok() ? LoadWaveChunk(bytes.value(), shaping_) : nullptr;
  if (chunk == nullptr) return 0;
  const uint32_t handle = next_handle_++;
  samples_[handle] = Sample{std::move(bytes).value(), std::unique_ptr<Mix_Chunk, ChunkFree>(chunk)};
  return handle;
}

int SdlSoundLibrary::FSOUND_PlaySound(int channel, uint32_t sample) {
  const auto found = samples_.find(sample);
  if (found == samples_.end()) return -1;
  if (state_ == State::Silent && !ReopenAfterSilence()) return -1;
  last_cue_ = std::chrono::steady_clock::now();
  return Mix_PlayChannel(channel < 0 ? -1 : channel, found->second.chunk.get(), 0);
}

bool SdlSoundLibrary::FSOUND_StopSound(int channel) {
  if (state_ != State::Open && state_ != State::Silent) return false;
  if (channel != kAllChannels && (channel < 0 || channel >= channels_)) return false;
  // While the device is closed for silence nothing plays: nothing to stop.
  if (state_ == State::Open) Mix_HaltChannel(channel == kAllChannels ? -1 : channel);
  return true;
}

void SdlSoundLibrary::FSOUND_Sample_Free(uint32_t sample) {
  samples_.erase(sample);  // freeing a chunk also halts the channels playing it
}

void SdlSoundLibrary::FSOUND_Close() {
  samples_.clear();
  if (state_ == State::Open) Mix_CloseAudio();
  if (state_ == State::Open || state_ == State::Silent) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state_ = State::Closed;
  buffer_frames_ = 0;
}

void SdlSoundLibrary::SetGain(double gain) {
  gain_ = gain;
  if (state_ == State::Open) Mix_MasterVolume(MixerVolume());
}

void SdlSoundLibrary::SetSampleShaping(SampleShaping shaping) {
  shaping_ = std::move(shaping);
  if (state_ == State::Open) {
    ShapeSamples();
  } else if (state_ == State::Silent) {
    shaping_pending_ = true;
  }
}

int SdlSoundLibrary::MixerVolume() const { return int(std::lround(std::clamp(gain_, 0.0, 1.0) * MIX_MAX_VOLUME)); }

void SdlSoundLibrary::ShapeSamples() {
  shaping_pending_ = false;
  for (auto& [handle, sample] : samples_) {
    Mix_Chunk* chunk = LoadWaveChunk(sample.file, shaping_);
    if (chunk != nullptr) sample.chunk.reset(chunk);  // freeing the old one halts its channels
  }
}

void SdlSoundLibrary::CloseDeviceWhenSilentFor(std::chrono::milliseconds quiet) {
  if (state_ != State::Open || Mix_Playing(-1) != 0) return;
  if (std::chrono::steady_clock::now() - last_cue_ < quiet) return;
  Mix_CloseAudio();
  state_ = State::Silent;
}

const char* SdlSoundLibrary::DriverName() const {
  const bool opened = state_ == State::Open || state_ == State::Silent;
  const char* name = opened ? SDL_GetCurrentAudioDriver() : nullptr;
  return name != nullptr ? name : "";
}

bool SdlSoundLibrary::OpenDevice(int outputtype) {
  const std::vector<const char*> wanted = WantedDrivers(outputtype);
  // Last resort: a device that plays nothing, so that the samples still load
  // and a host without working sound runs silent.
  const bool opened =
      std::any_of(wanted.begin(), wanted.end(),
                  [&](const char* driver) { return DriverBuiltIn(driver) && OpenWithDriver(driver); }) ||
      OpenWithDriver(nullptr) || OpenWithDriver("dummy");
  state_ = opened ? State::Open : State::Failed;
  last_cue_ = std::chrono::steady_clock::now();
  if (opened && on_device_open) on_device_open();
  return opened;
}

bool SdlSoundLibrary::OpenWithDriver(const char* driver) {
  // The hint only steers this one start of the audio subsystem; it outranks
  // the environment, which is why named drivers are tried only when the
  // environment names none, except the last resort.
  if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool started = StartSdlSubsystem(SDL_INIT_AUDIO);
  if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started) return false;
  for (int frames : {256, 512}) {
    if (OpenMixer(frames)) return true;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// The mixer in the format the samples are converted to: SDL converts for the
// device whatever it takes, so samples loaded once fit every reopening.
bool SdlSoundLibrary::OpenMixer(int frames) {
  if (Mix_OpenAudioDevice(mixrate_, AUDIO_S16SYS, 2, frames, nullptr, 0) != 0) return false;
  Mix_AllocateChannels(channels_);
  Mix_MasterVolume(MixerVolume());
  buffer_frames_ = frames;
  return true;
}

bool SdlSoundLibrary::ReopenAfterSilence() {
  if (!OpenMixer(buffer_frames_)) return false;
  state_ = State::Open;
  if (shaping_pending_) ShapeSamples();
  if (on_device_open) on_device_open();
  return true;
}

}  // namespace vorn
