#include "tools/trace/runner.h"

#include <memory>
#include <set>
#include <string>

#include "app/Unit1.h"
#include "display/plain_pictures.h"
#include "platform/desktop.h"
#include "platform/window_host.h"
#include "replay/line_timing.h"
#include "sound/sample_set.h"
#include "tools/trace/display_watch.h"
#include "tools/trace/state_line.h"
#include "tools/trace/timer_watch.h"
#include "tools/trace/trace_writer.h"
#include "tools/trace/traced_sound_library.h"
#include "tools/trace/traced_store.h"

namespace vorn::trace {

namespace {

// The output the sample set is started on ("Windows MM").
constexpr int kSoundOutput = 1;

// A headless main window with every observer attached.
class Session {
 public:
  Session(const Script& script, std::ostream& out)
      : clock_(scheduler_, script.clock),
        writer_(scheduler_, out),
        recording_(std::set<std::string>(kSampleFiles.begin(), kSampleFiles.end())),
        sound_(recording_, writer_),
        form_(Form1Services{scheduler_, clock_, window_, desktop_, sound_,
                            [this] { return std::make_unique<TracedStore>(store_, writer_); }, PlainPicture}),
        display_(form_.Groups(), writer_),
        timers_(writer_) {
    for (const StoreEntry& entry : script.store) store_.PutText(entry.name, entry.text);
    scheduler_.SetObserver(&timers_);
    form_.Controls().Surface().on_change = [this](TImage& control, ImageChange change) {
      display_.Changed(control, change);
    };
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void StartUp(const Script& script) {
    form_.FormCreate();
    form_.Sound().SetSoundOn(true);
    form_.Sound().LoadSamples(kSoundOutput);
    form_.SetUpReplay(script);
  }

  // Plays one timed line; false once the run has ended.
  bool Play(const Command& c) {
    AdvanceForLine(scheduler_, c);
    if (c.action == Action::Clock) clock_.Set(c.clock);
    form_.PlayInput(c);
    if (c.action == Action::Dump || c.action == Action::End) writer_.Line(StateLine(form_.State()));
    return c.action != Action::End;
  }

 private:
  Scheduler scheduler_;
  ManualTimeOfDay clock_;
  TraceWriter writer_;
  HeadlessWindowHost window_;
  HeadlessDesktop desktop_;
  RecordingSoundLibrary recording_;
  TracedSoundLibrary sound_;
  MemorySettingsStore store_;
  TForm1 form_;
  DisplayWatch display_;
  TimerWatch timers_;
};

}  // namespace

void RunScript(const Script& script, std::ostream& out) {
  Session session(script, out);
  session.StartUp(script);
  for (const Command& command : script.commands) {
    if (!session.Play(command)) return;
  }
}

}  // namespace vorn::trace
