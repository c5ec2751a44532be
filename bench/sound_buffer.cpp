// Sound: the mixing buffer between a cue and the device, in frames at the
// program's mixing rate (22050 Hz), for the two outputs the start window
// offers ("Windows MM" = output 1, "DirectSound" = output 2). Starts the
// program's sound library as PLAY does (SampleSet::LoadSamples, the samples
// from SOUND/ in the working directory) and reads SdlSoundLibrary's
// BufferFrames() and DriverName(). Where the host has no sound device, SDL's
// silent "dummy" device is what opens (or set SDL_AUDIODRIVER=dummy).
//   usage: bench_sound
#include <cstdio>
#include <string>

#include "bench/figure.h"
#include "platform/sdl_sound_library.h"
#include "sound/sample_set.h"

int main() {
  constexpr double kMixRate = 22050;
  for (int output : {1, 2}) {
    vorn::SdlSoundLibrary library;
    vorn::SampleSet samples(library);
    samples.SetSoundOn(true);
    const bool loaded = samples.LoadSamples(output);
    const int frames = library.BufferFrames();
    vorn::bench::PrintFigure(vorn::bench::Figure{
        "sound: mixing buffer, output " + std::to_string(output) + " (SDL driver " + library.DriverName() +
            (loaded ? "" : ", samples missing") + ")",
        {{"frames", double(frames)}, {"ms", 1000.0 * frames / kMixRate}},
        "",
        "<= 256 frames",
        frames > 0 && frames <= 256});
    samples.ReleaseSamples();
  }
  return 0;
}
