// LiveSession: the main window as the program runs it, headless, with every
// game recorded: TForm1 driven the way the program's event loop drives it
// (through its ClockDriven side, in real time: each wake-up caught up to a
// clock that is now and then a few milliseconds late, each input caught up
// to its own moment first), a
// wall clock the test may set behind the game's back, the sound on, a store
// and a replay store in memory, and the trace of everything the player sees
// and hears written as vorn-trace writes it (tools/trace).
//
// The test schedules inputs at times of its own (At); Drive runs the event
// loop and the inputs in time order, telling `after_wake` after each
// wake-up (for a player reacting to what the screen shows).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "display/plain_pictures.h"
#include "replay/script.h"
#include "sound/recording_sound_library.h"
#include "tools/trace/display_watch.h"
#include "tools/trace/timer_watch.h"
#include "tools/trace/trace_writer.h"
#include "tools/trace/traced_sound_library.h"
#include "tools/trace/traced_store.h"

namespace vorn::testing {

class LiveSession {
 public:
  LiveSession(uint32_t seed, const std::vector<StoreEntry>& store)
      : rng_(seed),
        writer_(scheduler, trace),
        recording_(std::set<std::string>(kSampleFiles.begin(), kSampleFiles.end())),
        sound_(recording_, writer_),
        form(Form1Services{scheduler, wall, window_, desktop_, sound_,
                           [this] { return std::make_unique<trace::TracedStore>(store_, writer_); }, PlainPicture,
                           DataFolders{}, &replays}),
        display_(form.Groups(), writer_),
        timers_(writer_) {
    for (const StoreEntry& entry : store) store_.PutText(entry.name, entry.text);
    scheduler.SetObserver(&timers_);
    form.Controls().Surface().on_change = [this](TImage& control, ImageChange change) {
      display_.Changed(control, change);
    };
    // Start-up as vorn-trace's: the window, then the sound as PLAY starts it.
    form.FormCreate();
    form.Sound().SetSoundOn(true);
    form.Sound().LoadSamples(1);
  }
  LiveSession(const LiveSession&) = delete;
  LiveSession& operator=(const LiveSession&) = delete;

  // An input at real time `time` (inputs at one time keep their order).
  void At(Millis time, std::function<void()> input) { inputs_.emplace(time, std::move(input)); }

  // The event loop until real time `time`, or until `stop` says so after a
  // wake-up.
  void Drive(Millis time, const std::function<bool()>& stop = nullptr) {
    while (true) {
      Millis due = 0;
      const bool armed = form.NextDue(due);
      const Millis wake = armed ? std::max(due, real_) + Lateness() : time;
      const auto input = inputs_.begin();
      if (input != inputs_.end() && input->first <= wake && input->first <= time) {
        RunTo(input->first);
        const std::function<void()> act = std::move(input->second);
        inputs_.erase(input);
        act();
        continue;
      }
      if (!armed || wake > time) break;
      RunTo(wake);
      if (after_wake) after_wake();
      if (stop && stop()) return;
    }
    RunTo(time);
  }
  // The latest real time the loop has told.
  Millis Real() const { return real_; }

  // A press or release of the left mouse button at the centre of a control.
  void Mouse(ControlId id, bool down) {
    const ControlSpec& spec = kCatalogue[id];
    const int x = spec.left + spec.width / 2;
    const int y = spec.top + spec.height / 2;
    TShiftState held;
    held.left = down;
    if (down) {
      form.Controls().Surface().MouseDown(TMouseButton::Left, held, x, y);
    } else {
      form.Controls().Surface().MouseUp(TMouseButton::Left, held, x, y);
    }
  }

  int Random(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  std::function<void()> after_wake;
  std::ostringstream trace;

 private:
  // How late the loop wakes: mostly on time, sometimes by a few ms, rarely
  // by a busy moment's 25 ms.
  Millis Lateness() {
    const int draw = Random(0, 99);
    if (draw < 70) return 0;
    if (draw < 97) return Random(1, 6);
    return 25;
  }

  void RunTo(Millis real) {
    real_ = std::max(real_, real);
    form.RunTo(real_);
  }

  std::mt19937 rng_;
  std::multimap<Millis, std::function<void()>> inputs_;
  Millis real_ = 0;

 public:
  Scheduler scheduler;
  ManualTimeOfDay wall{scheduler};
  MemoryReplayStore replays;

 private:
  trace::TraceWriter writer_;
  HeadlessWindowHost window_;
  HeadlessDesktop desktop_;
  RecordingSoundLibrary recording_;
  trace::TracedSoundLibrary sound_;
  MemorySettingsStore store_;

 public:
  TForm1 form;

 private:
  trace::DisplayWatch display_;
  trace::TimerWatch timers_;
};

}  // namespace vorn::testing
