// SdlSoundLibrary: the sound library played through SDL2_mixer.
//
// Uses SDL's audio subsystem only. FSOUND_Init records the mixing rate and
// the channel count; the audio device is opened by FSOUND_SetOutput, or by
// the first load when no output was chosen. Output 1 is the host's direct
// device (ALSA on Linux, waveOut on Windows), output 2 its sound server or
// mixer (PipeWire or PulseAudio on Linux, DirectSound on Windows), anything
// else SDL's default. When the SDL_AUDIODRIVER environment variable is set it
// decides the driver instead. A driver that is missing or fails to open falls
// back to SDL's default, and that to SDL's silent "dummy" device: a failure of
// the output is never reported, the samples still load and play unheard.
// The device mixes 16-bit stereo in buffers of 256 frames (512 if 256 is
// refused). Every play takes a free channel, so sounds overlap.
// The device can be closed while nothing plays (CloseDeviceWhenSilentFor):
// SDL mixes a buffer every 11.6 ms as long as a device is open, silent or
// not. The samples stay loaded, and the next load or play opens the device
// again with the same driver and buffer; if that fails, that cue plays
// nothing and the next one tries again. `on_device_open` is told each time
// a device opens (the first time and every reopening), so that whoever
// closes it in silence needs to look only while one is open.
// A sample path names a file relative to the working directory; when the
// working directory has no folder of that name ("SOUND"), the file is read
// from the first of the library's data folders that has one
// (FindWorkingFile, platform/data_folders.h).
// A sample file loads only when it is a regular file of at most
// kMaxSampleBytes (ReadFileBytes, platform/file_bytes.h: a folder, a pipe or
// a device in its place is refused at once) and a whole wave file of PCM
// samples as DecodeWav reads it, at a real sample rate (LoadWaveChunk): any
// other file gives the handle 0 and its cue plays nothing, whatever SDL
// would make of it.
// The gain is SDL_mixer's master volume, the nearest of its 128 steps,
// applied by the mixer to every channel at its next buffer, and set again
// at every opening of the device. A shaping is run once per sample, as it
// loads, on its first channel as DecodeWav reads it (a stereo file plays as
// mono, shaped); the file's bytes are kept, so that a new shaping shapes
// every sample anew from them at once, or, while the device is closed for
// silence, when it opens again. Nothing is shaped while mixing.
// Starting SDL installs no signal handlers: SIGINT and SIGTERM keep what the
// program set for them.
// One instance at a time: SDL_mixer has a single device per process. The
// object owns its samples and the device; the destructor closes both.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <utility>

#include "platform/data_folders.h"
#include "platform/file_bytes.h"
#include "platform/sound_library.h"

struct Mix_Chunk;

namespace vorn {

// The mixer chunk of a wave file's bytes, converted for the open device and
// shaped by `shaping` when it is not empty; null unless DecodeWav reads the
// bytes as a whole PCM wave file of at least kMinWaveRate samples a second
// (and the mixer takes them). Checking first keeps SDL from loading part of
// a cut file, from reserving the gigabytes a damaged header may declare, and
// from stretching a few kilobytes that claim a rate of a few hertz into
// hundreds of megabytes for the device.
inline constexpr int kMinWaveRate = 4000;
Mix_Chunk* LoadWaveChunk(std::span<const uint8_t> bytes, const SampleShaping& shaping = {});

class SdlSoundLibrary : public SoundLibrary {
 public:
  // `data_folders`: where sample files missing from the working directory
  // are looked for; none by default.
  explicit SdlSoundLibrary(DataFolders data_folders = {}) : data_folders_(std::move(data_folders)) {}
  SdlSoundLibrary(const SdlSoundLibrary&) = delete;
  SdlSoundLibrary& operator=(const SdlSoundLibrary&) = delete;
  ~SdlSoundLibrary() override;

  bool FSOUND_Init(int mixrate, int maxsoftwarechannels, unsigned flags) override;
  bool FSOUND_SetOutput(int outputtype) override;
  // `index`, `mode` and `offset` are accepted and not used: every load gets a
  // new handle and reads the whole file.
  uint32_t FSOUND_Sample_Load(int index, const char* path, unsigned mode, int offset) override;
  int FSOUND_PlaySound(int channel, uint32_t sample) override;
  bool FSOUND_StopSound(int channel) override;
  void FSOUND_Sample_Free(uint32_t sample) override;
  void FSOUND_Close() override;
  void SetGain(double gain) override;
  void SetSampleShaping(SampleShaping shaping) override;

  // Closes the device when no channel plays and no cue has started for
  // `quiet`; does nothing otherwise, or when no device is open.
  void CloseDeviceWhenSilentFor(std::chrono::milliseconds quiet);
  // Whether a device is open now (false while closed for silence).
  bool DeviceOpen() const { return state_ == State::Open; }
  // Called after a device has opened, before the call that opened it returns.
  std::function<void()> on_device_open;

  // The SDL driver in use ("alsa", "pulseaudio", "disk", ...), "" before a
  // device was opened and after FSOUND_Close.
  const char* DriverName() const;
  // Frames per mixing buffer of the device, 0 before one was opened and
  // after FSOUND_Close.
  int BufferFrames() const { return buffer_frames_; }

 private:
  // Silent: a device was opened and is closed for silence; the audio
  // subsystem keeps its driver.
  enum class State { Closed, Initialised, Open, Silent, Failed };
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  // A loaded sample: its file's bytes and its chunk for the mixer.
  struct Sample {
    Bytes file;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
  };

  bool OpenDevice(int outputtype);
  bool OpenWithDriver(const char* driver);  // nullptr: SDL's default
  bool OpenMixer(int frames);
  bool ReopenAfterSilence();
  // The mixer's volume for the gain, 0 .. MIX_MAX_VOLUME.
  int MixerVolume() const;
  // Every sample's chunk made anew with the shaping now (the device open).
  void ShapeSamples();

  DataFolders data_folders_;
  State state_ = State::Closed;
  int mixrate_ = 0;
  int channels_ = 0;
  int buffer_frames_ = 0;
  std::chrono::steady_clock::time_point last_cue_{};
  uint32_t next_handle_ = 1;
  std::map<uint32_t, Sample> samples_;
  double gain_ = 1;
  SampleShaping shaping_;
  bool shaping_pending_ = false;  // changed while the device was closed for silence
};

}  // namespace vorn
