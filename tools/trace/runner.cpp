#include "tools/trace/runner.h"

#include <memory>
#include <set>
#include <string>

#include "app/Unit1.h"
#include "display/plain_pictures.h"
#include "platform/desktop.h"
#include "platform/window_host.h"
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

  void StartUp() {
    form_.FormCreate();
    form_.Sound().SetSoundOn(true);
    form_.Sound().LoadSamples(kSoundOutput);
  }

  // Plays one timed line; false once the run has ended.
  bool Play(const Command& c) {
    const bool end = c.action == Action::End;
    if (end) {
      scheduler_.AdvanceTo(c.time);
    } else {
      scheduler_.AdvanceBefore(c.time);
    }
    switch (c.action) {
      case Action::Press:
      case Action::Release:
        Click(c);
        break;
      case Action::KeyDown:
      case Action::Repeat:
        form_.FormKeyDown(c.key);
        break;
      case Action::KeyUp:
        form_.FormKeyUp(c.key);
        break;
      case Action::Pad:
        if (c.pad_down) {
          form_.PadButtonDown(c.pad_button);
        } else {
          form_.PadButtonUp(c.pad_button);
        }
        break;
      case Action::Pause:
        form_.PauseGame();
        break;
      case Action::Resume:
        form_.ResumeGame();
        break;
      case Action::Clock:
        clock_.Set(c.clock);
        break;
      case Action::Dump:
      case Action::End:
        writer_.Line(StateLine(form_.State()));
        break;
    }
    return !end;
  }

 private:
  // A press or release at the centre of the control, as the mouse gives it.
  void Click(const Command& c) {
    const ControlSpec& spec = kCatalogue[c.control];
    const int x = spec.left + spec.width / 2;
    const int y = spec.top + spec.height / 2;
    ImageSurface& surface = form_.Controls().Surface();
    if (c.action == Action::Release) {
      surface.MouseUp(c.button, TShiftState{}, x, y);
      return;
    }
    surface.MouseDown(c.button, PressOf(c.button), x, y);
  }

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
  session.StartUp();
  for (const Command& command : script.commands) {
    if (!session.Play(command)) return;
  }
}

}  // namespace vorn::trace
