// replay_writer: one running copy of the program as far as its replays go,
// for replay_kill_test to kill at the moment it keeps one.
//
//   replay_writer GAMES   the main window, headless, plays GAMES games of
//                         Game A to their game overs (each started by the
//                         key 1, a player catching to 150 points, then
//                         none), each game's replay kept by the desktop's
//                         replay files in the user's settings folder
//                         ($XDG_CONFIG_HOME/Tarvelle/replays)
// Prints "saving HASH" as each replay goes to the files and "saved" once
// they have it (HASH: std::hash of its text), then exits 0; 2 on bad
// arguments, 3 when a replay could not be kept.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/Unit1.h"
#include "desktop/qt/replay_files.h"
#include "display/plain_pictures.h"
#include "platform/key_codes.h"
#include "sound/recording_sound_library.h"
#include "tests/perfect_player.h"

namespace {

// The files, saying what they are given and when they have kept it.
class TellingFiles : public vorn::ReplayStore {
 public:
  std::string Save(std::string_view name, std::string_view text) override {
    std::printf("saving %zu\n", std::hash<std::string_view>{}(text));
    std::fflush(stdout);
    std::string why = files_.Save(name, text);
    std::printf("%s\n", why.empty() ? "saved" : why.c_str());
    std::fflush(stdout);
    if (!why.empty()) failed = true;
    return why;
  }
  std::optional<std::string> Load(std::string_view name) override { return files_.Load(name); }

  bool failed = false;

 private:
  vorn::ReplayFiles files_;
};

void PlayOneGame(vorn::TForm1& form, vorn::Scheduler& scheduler) {
  form.FormKeyDown(vorn::kTopRowDigit0 + 1);
  form.FormKeyUp(vorn::kTopRowDigit0 + 1);
  const vorn::GameState& s = form.State();
  while (s.Playing) {
    vorn::Millis due = 0;
    if (!scheduler.NextDue(due)) return;
    scheduler.AdvanceTo(due);
    const int target = vorn::testing::NextCatch(s, form.Groups());
    if (s.Score < 150 && target != 0 && target != s.WolfPos) {
      form.FormKeyDown(vorn::PositionKey(target));
      form.FormKeyUp(vorn::PositionKey(target));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc == 2 ? std::atoi(argv[1]) : 0;
  if (games < 1) return 2;
  vorn::Scheduler scheduler;
  vorn::ManualTimeOfDay clock(scheduler);
  vorn::HeadlessWindowHost window;
  vorn::HeadlessDesktop desktop;
  vorn::RecordingSoundLibrary sound;
  TellingFiles files;
  vorn::TForm1 form(vorn::Form1Services{scheduler, clock, window, desktop, sound,
                                        [] { return std::make_unique<vorn::MemorySettingsStore>(); },
                                        vorn::PlainPicture, vorn::DataFolders{}, &files});
  form.FormCreate();
  for (int game = 0; game < games; ++game) PlayOneGame(form, scheduler);
  return files.failed ? 3 : 0;
}
