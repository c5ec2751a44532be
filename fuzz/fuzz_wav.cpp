// Wave files on any bytes, along the path the program loads the seven files
// of the SOUND folder (LoadWaveChunk: our DecodeWav decides, then SDL2_mixer
// converts for the device), and DecodeWav alone, which the asset generator
// also uses. Either gives a sound or nothing; never a crash, a read outside
// the input or an allocation the input cannot justify.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "codecs/wav.h"
#include "desktop/sdl/sdl_sound_library.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The silent device, opened as the program opens its own.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) std::abort();
  if (Mix_OpenAudioDevice(22050, AUDIO_S16SYS, 2, 256, nullptr, 0) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const vorn::Result<vorn::Sound> decoded = vorn::DecodeWav(bytes);
  if (decoded.ok()) {
    const vorn::Sound& s = decoded.value();
    if (s.rate < 1 || s.channels < 1 || (s.bits != 8 && s.bits != 16)) __builtin_trap();
    if (s.mono.size() > size) __builtin_trap();  // no sample made up
  } else if (decoded.error().empty()) {
    __builtin_trap();
  }

  Mix_Chunk* chunk = vorn::LoadWaveChunk(bytes);
  if (chunk != nullptr) {
    if (!decoded.ok()) __builtin_trap();  // only what DecodeWav reads reaches the mixer
    Mix_FreeChunk(chunk);
  }
  return 0;
}
