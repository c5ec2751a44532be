// store_writer: one running copy of the program as far as the settings file
// goes. Two of these at once on one file show what two copies of Vorn do to
// it (store_two_copies_test).
//
//   store_writer names FILE ID ROUNDS   every round writes names of its own
//                                       ("Writer<ID>...") and names both
//                                       copies write ("Shared", "HiScoreA")
//   store_writer game FILE ID ROUNDS    the main window itself: start-up
//                                       (the four keys), then ROUNDS game
//                                       overs of Game A or Game B, each
//                                       with more points than the copy's
//                                       game before
//   store_writer set FILE NAME VALUE    one write
//   store_writer over FILE GAME SCORE   the main window itself: start-up,
//                                       then one game over of Game GAME
//                                       (A or B) with SCORE
// It starts writing once its standard input ends, so that the test can let
// both copies go at the same moment; in "over" mode it starts up first and
// prints "started" once it has. Prints the last value it wrote under each
// name ("name=value" lines), in "over" mode then "best=N", the best score
// the game holds after the game over, and exits 0 when every write reached
// the file, 3 when the store fell back to memory, 2 on bad arguments.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "desktop/qt/qsettings_store.h"
#include "tests/form_harness.h"

namespace {

// The file store, noting the last value written under each name.
class NotingStore : public vorn::SettingsStore {
 public:
  explicit NotingStore(vorn::QSettingsStore& store) : store_(store) {}
  int32_t ReadInteger(std::string_view name, int32_t default_value) override {
    return store_.ReadInteger(name, default_value);
  }
  int32_t RereadInteger(std::string_view name, int32_t default_value) override {
    return store_.RereadInteger(name, default_value);
  }
  void WriteInteger(std::string_view name, int32_t value) override {
    store_.WriteInteger(name, value);
    last_[std::string(name)] = value;
  }
  vorn::RaisedInteger RaiseInteger(std::string_view name, int32_t value) override {
    const vorn::RaisedInteger raised = store_.RaiseInteger(name, value);
    if (raised.written) last_[std::string(name)] = value;
    return raised;
  }
  const std::map<std::string, int32_t>& Last() const { return last_; }

 private:
  vorn::QSettingsStore& store_;
  std::map<std::string, int32_t> last_;
};

void WriteNames(vorn::SettingsStore& store, int id, int rounds) {
  const std::string own = "Writer" + std::to_string(id);
  for (int round = 1; round <= rounds; ++round) {
    for (int k = 1; k <= 3; ++k) store.WriteInteger(own + "Value" + std::to_string(k), round * 10 + k);
    store.WriteInteger("Shared", id * 1000000 + round);
    store.WriteInteger("HiScoreA", id * 1000000 + round);
    store.WriteInteger(own + "Round", round);
  }
}

// The main window on the store, which the form only borrows.
vorn::testing::FormHarness StartUp(vorn::SettingsStore& store) {
  struct Shared : vorn::SettingsStore {
    explicit Shared(vorn::SettingsStore& s) : s_(s) {}
    int32_t ReadInteger(std::string_view name, int32_t d) override { return s_.ReadInteger(name, d); }
    int32_t RereadInteger(std::string_view name, int32_t d) override { return s_.RereadInteger(name, d); }
    void WriteInteger(std::string_view name, int32_t v) override { s_.WriteInteger(name, v); }
    vorn::RaisedInteger RaiseInteger(std::string_view name, int32_t v) override { return s_.RaiseInteger(name, v); }
    vorn::SettingsStore& s_;
  };
  return vorn::testing::FormHarness([&store] { return std::make_unique<Shared>(store); });
}

void EndGame(vorn::testing::FormHarness& h, int32_t mode, int32_t score) {
  h.form.State().GameMode = mode;
  h.form.State().Score = score;
  h.form.GameCore().ProcOver();
}

void PlayGames(vorn::SettingsStore& store, int id, int rounds) {
  vorn::testing::FormHarness h = StartUp(store);
  for (int round = 1; round <= rounds; ++round) {
    // Copy 1 scores odd, copy 2 even numbers, each game more than the last.
    EndGame(h, round % 2 == 1 ? vorn::kModeGameA : vorn::kModeGameB, 2 * round + id % 2);
  }
}

// Holds on until the standard input ends.
void WaitForGo() {
  while (std::getchar() != EOF) {
  }
}

// Starts up, says so, and once let go ends one game; the best score after it.
int32_t StartThenEndOneGame(vorn::SettingsStore& store, int32_t mode, int32_t score) {
  vorn::testing::FormHarness h = StartUp(store);
  std::printf("started\n");
  std::fflush(stdout);
  WaitForGo();
  EndGame(h, mode, score);
  return mode == vorn::kModeGameA ? h.form.State().HiscoreA : h.form.State().HiscoreB;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const std::string mode = argv[1];
  const std::string a = argv[3];
  const int b = std::atoi(argv[4]);
  vorn::QSettingsStore file(QString::fromLocal8Bit(argv[2]));
  NotingStore store(file);
  std::string best;
  if (mode == "set") {
    WaitForGo();
    store.WriteInteger(a, b);
  } else if (mode == "over" && (a == "A" || a == "B")) {
    best = "best=" + std::to_string(StartThenEndOneGame(store, a == "A" ? vorn::kModeGameA : vorn::kModeGameB, b));
  } else if ((mode == "names" || mode == "game") && std::atoi(a.c_str()) >= 1 && b >= 1) {
    WaitForGo();
    if (mode == "names") {
      WriteNames(store, std::atoi(a.c_str()), b);
    } else {
      PlayGames(store, std::atoi(a.c_str()), b);
    }
  } else {
    return 2;
  }
  for (const auto& [name, value] : store.Last()) std::printf("%s=%d\n", name.c_str(), int(value));
  if (!best.empty()) std::printf("%s\n", best.c_str());
  return file.SavesToFile() ? 0 : 3;
}
