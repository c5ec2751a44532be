// Sound: the mixing buffer between a cue and the device, in frames at the
// program's mixing rate (22050 Hz), for the two outputs the start window
// offers ("Windows MM" = output 1, "DirectSound" = output 2). Starts the
// program's sound library as PLAY does (SampleSet::LoadSamples, the samples
// from SOUND/ in the working directory) and reads SdlSoundLibrary's
// BufferFrames() and DriverName(). Where the host has no sound device, SDL's
// silent "dummy" device is what opens (or set SDL_AUDIODRIVER=dummy).
// Also the time a cue takes to start when the device was closed for silence
// (CloseDeviceWhenSilentFor) and the cue opens it again, against a cue on the
// open device: median and worst of 20 each.
//   usage: bench_sound
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bench/figure.h"
#include "bench/stats.h"
#include "desktop/sdl/sdl_sound_library.h"
#include "sound/sample_set.h"

namespace {

// Milliseconds the cue of a lane tone takes to start, 20 times, the device
// first closed for silence when `reopen`.
std::vector<double> CueTimes(vorn::SdlSoundLibrary& library, vorn::SampleSet& samples, bool reopen) {
  std::vector<double> times;
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the tone has ended
    if (reopen) library.CloseDeviceWhenSilentFor(std::chrono::milliseconds(0));
    const auto start = std::chrono::steady_clock::now();
    samples.Suona(samples.LaneSound(1));
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return times;
}

// Milliseconds SetSpeaker takes, 20 times each way.
std::vector<double> SpeakerTimes(vorn::SampleSet& samples, vorn::Speaker speaker) {
  std::vector<double> times;
  for (int i = 0; i < 20; ++i) {
    samples.SetSpeaker(speaker == vorn::Speaker::kClean ? vorn::Speaker::kHandheld : vorn::Speaker::kClean);
    const auto start = std::chrono::steady_clock::now();
    samples.SetSpeaker(speaker);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return times;
}

}  // namespace

int main() {
  constexpr double kMixRate = 22050;
  for (int output : {1, 2}) {
    vorn::SdlSoundLibrary library;
    vorn::SampleSet samples(library);
    samples.SetSoundOn(true);
    const bool loaded = samples.LoadSamples(output);
    const int frames = library.BufferFrames();
    vorn::bench::PrintFigure(vorn::bench::Figure{"sound: mixing buffer, output " + std::to_string(output) +
                                                     " (SDL driver " + library.DriverName() +
                                                     (loaded ? "" : ", samples missing") + ")",
                                                 {{"frames", double(frames)}, {"ms", 1000.0 * frames / kMixRate}},
                                                 "",
                                                 "<= 256 frames",
                                                 frames > 0 && frames <= 256});
    if (loaded) {
      const vorn::bench::Summary open = vorn::bench::Summarise(CueTimes(library, samples, false));
      const vorn::bench::Summary reopened = vorn::bench::Summarise(CueTimes(library, samples, true));
      vorn::bench::PrintFigure(vorn::bench::Figure{"sound: a cue's start, output " + std::to_string(output) +
                                                       ", on the open device / opening it after a silence",
                                                   {{"median", open.median},
                                                    {"worst", open.worst},
                                                    {"reopening median", reopened.median},
                                                    {"reopening worst", reopened.worst}},
                                                   "ms",
                                                   "",
                                                   false});
      const vorn::bench::Summary handheld = vorn::bench::Summarise(SpeakerTimes(samples, vorn::Speaker::kHandheld));
      const vorn::bench::Summary clean = vorn::bench::Summarise(SpeakerTimes(samples, vorn::Speaker::kClean));
      vorn::bench::PrintFigure(
          vorn::bench::Figure{"sound: the seven samples shaped anew for a choice of Speaker, output " +
                                  std::to_string(output) + ", Handheld / Clean",
                              {{"Handheld median", handheld.median},
                               {"Handheld worst", handheld.worst},
                               {"Clean median", clean.median},
                               {"Clean worst", clean.worst}},
                              "ms",
                              "",
                              false});
    }
    samples.ReleaseSamples();
  }
  return 0;
}
