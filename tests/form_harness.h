// A main window run headless: TForm1 on a virtual-time scheduler with a
// settable time of day, a window that is only numbers, made-up pictures and
// a store in memory that survives from one "run" (harness) to the next.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "platform/desktop.h"
#include "platform/settings_store.h"
#include "platform/window_host.h"
#include "sound/recording_sound_library.h"
#include "sound/sample_set.h"
#include "tests/test_pictures.h"

namespace vorn::testing {

// Hands the test's own memory store to the form, so the test can look into
// it and keep it for the next run.
class BorrowedStore : public SettingsStore {
 public:
  explicit BorrowedStore(MemorySettingsStore& store) : store_(store) {}
  int32_t ReadInteger(std::string_view name, int32_t default_value) override {
    return store_.ReadInteger(name, default_value);
  }
  int32_t RereadInteger(std::string_view name, int32_t default_value) override {
    return store_.RereadInteger(name, default_value);
  }
  void WriteInteger(std::string_view name, int32_t value) override { store_.WriteInteger(name, value); }
  RaisedInteger RaiseInteger(std::string_view name, int32_t value) override { return store_.RaiseInteger(name, value); }

 private:
  MemorySettingsStore& store_;
};

// The seven sound files, all present.
inline std::set<std::string> AllSoundFiles() { return {kSampleFiles.begin(), kSampleFiles.end()}; }

// The sounds started by calls from `from` on, by sample name ("NW",
// "Point"), with "stop" for a stop of every sound.
inline std::vector<std::string> SoundsHeard(const RecordingSoundLibrary& library, size_t from) {
  std::vector<std::string> sounds;
  const std::string play = "FSOUND_PlaySound(-1, ";
  for (size_t i = from; i < library.Calls().size(); ++i) {
    const std::string& call = library.Calls()[i];
    if (call.rfind(play, 0) == 0) {
      sounds.push_back(library.SampleName(uint32_t(std::stoul(call.substr(play.size())))));
    } else if (call == "FSOUND_StopSound(-3)") {
      sounds.push_back("stop");
    }
  }
  return sounds;
}

struct FormHarness {
  using OpenSettings = std::function<std::unique_ptr<SettingsStore>()>;

  explicit FormHarness(MemorySettingsStore& store, std::set<std::string> sound_files = AllSoundFiles())
      : FormHarness([&store] { return std::make_unique<BorrowedStore>(store); }, std::move(sound_files)) {}

  // A harness on a store of the caller's making (the real file store, say),
  // games recorded into `replays` when one is given.
  explicit FormHarness(OpenSettings open_settings, std::set<std::string> sound_files = AllSoundFiles(),
                       DataFolders data_folders = {}, ReplayStore* replays = nullptr)
      : clock(scheduler),
        sound_library(std::move(sound_files)),
        form(Form1Services{scheduler, clock, window, desktop, sound_library, std::move(open_settings), CataloguePicture,
                           std::move(data_folders), replays}) {
    form.FormCreate();
  }
  Scheduler scheduler;
  ManualTimeOfDay clock;
  HeadlessWindowHost window;
  HeadlessDesktop desktop;
  RecordingSoundLibrary sound_library;
  TForm1 form;
};

}  // namespace vorn::testing
