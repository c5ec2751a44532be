// store_writer: one running copy of the program as far as the settings file
// goes. Two of these at once on one file show what two copies of Vorn do to
// it (store_two_copies_test).
//
//   store_writer names FILE ID ROUNDS   every round writes names of its own
//                                       ("Writer<ID>...") and names both
//                                       copies write ("Shared", "HiScoreA")
//   store_writer game FILE ID ROUNDS    the main window itself: start-up
//                                       (the four keys), then ROUNDS game
//                                       overs, each a new best score of
//                                       Game A or Game B
//   store_writer set FILE NAME VALUE    one write
// It starts writing once its standard input ends, so that the test can let
// both copies go at the same moment. Prints the last value it wrote under
// each name ("name=value" lines) and exits 0 when every write reached the
// file, 3 when the store fell back to memory, 2 on bad arguments.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/qsettings_store.h"
#include "tests/form_harness.h"

namespace {

// The file store, noting the last value written under each name.
class NotingStore : public vorn::SettingsStore {
 public:
  explicit NotingStore(vorn::QSettingsStore& store) : store_(store) {}
  int32_t ReadInteger(std::string_view name, int32_t default_value) override {
    return store_.ReadInteger(name, default_value);
  }
  void WriteInteger(std::string_view name, int32_t value) override {
    store_.WriteInteger(name, value);
    last_[std::string(name)] = value;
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

void PlayGames(vorn::SettingsStore& store, int id, int rounds) {
  vorn::testing::FormHarness h([&store] {
    struct Shared : vorn::SettingsStore {  // the form owns what it opens
      explicit Shared(vorn::SettingsStore& s) : s_(s) {}
      int32_t ReadInteger(std::string_view name, int32_t d) override { return s_.ReadInteger(name, d); }
      void WriteInteger(std::string_view name, int32_t v) override { s_.WriteInteger(name, v); }
      vorn::SettingsStore& s_;
    };
    return std::make_unique<Shared>(store);
  });
  vorn::GameState& s = h.form.State();
  for (int round = 1; round <= rounds; ++round) {
    s.GameMode = round % 2 == 1 ? vorn::kModeGameA : vorn::kModeGameB;
    // Copy 1 scores odd, copy 2 even numbers, each game more than the last.
    s.Score = 2 * round + id % 2;
    h.form.GameCore().ProcOver();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const std::string mode = argv[1];
  if (mode != "names" && mode != "game" && mode != "set") return 2;
  vorn::QSettingsStore file(QString::fromLocal8Bit(argv[2]));
  NotingStore store(file);
  while (std::getchar() != EOF) {
  }
  if (mode == "set") {
    store.WriteInteger(argv[3], std::atoi(argv[4]));
  } else {
    const int id = std::atoi(argv[3]);
    const int rounds = std::atoi(argv[4]);
    if (id < 1 || rounds < 1) return 2;
    if (mode == "names") {
      WriteNames(store, id, rounds);
    } else {
      PlayGames(store, id, rounds);
    }
  }
  for (const auto& [name, value] : store.Last()) std::printf("%s=%d\n", name.c_str(), int(value));
  return file.SavesToFile() ? 0 : 3;
}
