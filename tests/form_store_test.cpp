// Start-up of the main window on the real settings file, also when that
// file is damaged, unreadable or unwritable.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/qt/qsettings_store.h"
#include "tests/form_harness.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

// TForm1 on a QSettingsStore in the configuration folder of the test.
struct FileFormHarness : testing::FormHarness {
  FileFormHarness() : FormHarness(OpenSettings([] { return std::make_unique<QSettingsStore>(); })) {}
};

fs::path ConfigHome() { return fs::path(std::getenv("XDG_CONFIG_HOME")); }

TEST(FormStoreTest, FirstStartWritesTheFourKeysAndNoBestScore) {
  fs::remove_all(ConfigHome() / "Tarvelle");
  { FileFormHarness h; }
  QSettings file(QString::fromStdString((ConfigHome() / "Tarvelle" / "Vorn.ini").string()), QSettings::IniFormat);
  EXPECT_EQ(file.value("Key1").toString(), "17");
  EXPECT_EQ(file.value("Key2").toString(), "16");
  EXPECT_EQ(file.value("Key3").toString(), "1");
  EXPECT_EQ(file.value("Key4").toString(), "12");
  EXPECT_EQ(file.allKeys().size(), 4) << file.allKeys().join(",").toStdString();
}

TEST(FormStoreTest, BestScoreStoredAtAGameOverComesBackAtTheNextStart) {
  fs::remove_all(ConfigHome() / "Tarvelle");
  {
    FileFormHarness h;
    h.form.State().GameMode = kModeGameA;
    h.form.State().Score = 137;
    h.form.GameCore().ProcOver();
  }
  FileFormHarness next;
  EXPECT_EQ(next.form.State().HiscoreA, 137);
  EXPECT_EQ(next.form.State().HiscoreB, 0);
}

TEST(FormStoreTest, StartUpCompletesWhenTheStoreCannotBeWritten) {
  // The configuration "folder" is a file: nothing can be created below it.
  const fs::path blocker = ConfigHome() / "blocked";
  std::ofstream(blocker) << "not a folder";
  const std::string saved = std::getenv("XDG_CONFIG_HOME");
  setenv("XDG_CONFIG_HOME", blocker.c_str(), 1);
  {
    FileFormHarness h;
    EXPECT_EQ(h.form.Keys().KeyCode[2], 'P');
    EXPECT_EQ(h.form.Controls()[Puls_SE].Hint, "Use key L");
    EXPECT_EQ(h.form.State().GameMode, kModeLit);
    EXPECT_TRUE(h.form.Groups().EnemyImg[4][5]->Visible());
    h.form.Settings().WriteInteger("HiScoreB", 55);
    EXPECT_EQ(h.form.Settings().ReadInteger("HiscoreB", 0), 55) << "the run goes on with the value in memory";
  }
  setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

// ---- Start-up on a bad store: one row per kind of trouble ----
//
// A row puts a store file in place (or none), in a folder the program may or
// may not write, runs the main window's start-up on it and looks at the move
// keys and best scores it gave. Then the program writes as it does in a run
// (PLAY's sound mode and first-run mark, a Game A best score of 999 at a game
// over) and the file is checked: a file the store may save holds exactly the
// expected values, nothing stored before lost or garbled; any other file is
// left byte for byte as it was, and the values written live on in memory.
//
// Tests run as root in CI, where permission bits stop nothing: there the
// read-only rows run their start-up in a child process that has become the
// "nobody" user (uid and gid 65534), for whom the file or folder really is
// read-only. Every row runs in a child process, so its environment (no HOME)
// and user stay its own.
enum class Place { Writable, ReadOnlyFile, ReadOnlyFolder, NoHome };

struct BadStoreCase {
  const char* label;
  std::optional<std::string> content;  // nullopt: no file
  Place place;
  std::string keys;  // the move keys NW NE SW SE after start-up, '-' for none
  int32_t hiscore_a;
  int32_t hiscore_b;
  // The file's values after the run's writes (name as spelt in the file,
  // text as it stands there); nullopt: the file must stay as it was.
  std::optional<std::map<std::string, std::string>> after;
};

void PrintTo(const BadStoreCase& c, std::ostream* os) { *os << c.label; }

// What the child process saw, sent back to the test through a pipe.
struct Seen {
  std::array<uint16_t, 5> key_code;
  int32_t hiscore_a;
  int32_t hiscore_b;
  int32_t sound_mode_read_back;
  int32_t hiscore_a_read_back;
};

constexpr uid_t kNobody = 65534;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::map<std::string, std::string> FileValues(const fs::path& path) {
  std::map<std::string, std::string> values;
  std::istringstream lines(FileText(path));
  for (std::string line; std::getline(lines, line);) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

std::string TenMegabyteIni() {
  std::string text = "[General]\nKey1=5\n";
  const std::string comment = "; " + std::string(98, 'x') + "\n";
  while (text.size() < 10u << 20) text += comment;
  return text;
}

std::string Garbage() {
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes.push_back(char((i * 131 + 7) ^ (i >> 3)));
  return bytes;
}

const std::map<std::string, std::string> kFreshStart = {{"Key1", "17"},     {"Key2", "16"},     {"Key3", "1"},
                                                        {"Key4", "12"},     {"SoundMode", "2"}, {"FirstRun", "1"},
                                                        {"HiScoreA", "999"}};

std::map<std::string, std::string> FreshStartWith(std::map<std::string, std::string> changes,
                                                  const std::vector<std::string>& gone = {}) {
  std::map<std::string, std::string> values = kFreshStart;
  for (const std::string& name : gone) values.erase(name);
  for (auto& [name, value] : changes) values[name] = value;
  return values;
}

class BadStoreStartUpTest : public ::testing::TestWithParam<BadStoreCase> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vorn-badstore-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
  }
  fs::path config() const { return root_ / "config"; }
  fs::path folder() const { return config() / "Tarvelle"; }
  fs::path file() const { return folder() / "Vorn.ini"; }

  // Runs start-up and the writes of a run in a child process.
  std::optional<Seen> RunProgram(Place place, bool as_nobody) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
      close(channel[0]);
      if (as_nobody && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(4);
      if (place == Place::NoHome) {
        unsetenv("HOME");
        unsetenv("XDG_CONFIG_HOME");
      } else {
        setenv("XDG_CONFIG_HOME", config().c_str(), 1);
      }
      Seen seen{};
      {
        testing::FormHarness h(testing::FormHarness::OpenSettings([] { return std::make_unique<QSettingsStore>(); }));
        seen.key_code = h.form.Keys().KeyCode;
        seen.hiscore_a = h.form.State().HiscoreA;
        seen.hiscore_b = h.form.State().HiscoreB;
        h.form.Settings().WriteInteger("SoundMode", 2);
        h.form.Settings().WriteInteger("FirstRun", 1);
        h.form.State().GameMode = kModeGameA;
        h.form.State().Score = 999;
        h.form.GameCore().ProcOver();
        seen.sound_mode_read_back = h.form.Settings().ReadInteger("SoundMode", -1);
        seen.hiscore_a_read_back = h.form.Settings().ReadInteger("HiscoreA", 0);
      }
      const bool sent = write(channel[1], &seen, sizeof seen) == ssize_t(sizeof seen);
      _exit(sent ? 0 : 5);
    }
    close(channel[1]);
    Seen seen{};
    const bool got = child > 0 && read(channel[0], &seen, sizeof seen) == ssize_t(sizeof seen);
    close(channel[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return seen;
  }

  fs::path root_;
};

TEST_P(BadStoreStartUpTest, StartsWithStoredOrDefaultValuesAndLosesNothing) {
  const BadStoreCase& c = GetParam();
  const bool root = geteuid() == 0;
  const bool read_only = c.place == Place::ReadOnlyFile || c.place == Place::ReadOnlyFolder;
  fs::create_directories(folder());
  fs::permissions(config(), fs::perms(0755));
  fs::permissions(folder(), fs::perms(0755));
  if (c.content) std::ofstream(file(), std::ios::binary) << *c.content;
  if (c.place == Place::ReadOnlyFile) {
    // The folder is writable for the program, the file is not.
    fs::permissions(file(), fs::perms(root ? 0644 : 0444));
    if (root) {
      ASSERT_EQ(chown(folder().c_str(), kNobody, kNobody), 0);
    }
  } else if (c.place == Place::ReadOnlyFolder) {
    // The file is writable for the program, its folder is not.
    fs::permissions(file(), fs::perms(0644));
    if (root) {
      ASSERT_EQ(chown(file().c_str(), kNobody, kNobody), 0);
    } else {
      fs::permissions(folder(), fs::perms(0555));
    }
  }

  const std::optional<Seen> seen = RunProgram(c.place, root && read_only);
  ASSERT_TRUE(seen.has_value()) << "start-up or the writes did not complete";
  std::string keys;
  for (int i = 1; i <= 4; ++i) keys += seen->key_code[size_t(i)] == 0 ? '-' : char(seen->key_code[size_t(i)]);
  EXPECT_EQ(keys, c.keys);
  EXPECT_EQ(seen->hiscore_a, c.hiscore_a);
  EXPECT_EQ(seen->hiscore_b, c.hiscore_b);
  EXPECT_EQ(seen->sound_mode_read_back, 2) << "a value written is what the run reads back";
  EXPECT_EQ(seen->hiscore_a_read_back, std::max(c.hiscore_a, 999));

  if (c.after) {
    EXPECT_EQ(FileValues(file()), *c.after) << FileText(file());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"Vorn.ini"}) << "temporary or lock files left behind";
  } else if (c.content) {
    EXPECT_TRUE(FileText(file()) == *c.content) << "a file the store may not save was changed";
  } else {
    EXPECT_TRUE(fs::is_empty(folder())) << "a file appeared";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, BadStoreStartUpTest,
    ::testing::Values(
        BadStoreCase{"Missing", std::nullopt, Place::Writable, "QPAL", 0, 0, kFreshStart},
        BadStoreCase{"Empty", "", Place::Writable, "QPAL", 0, 0, kFreshStart},
        BadStoreCase{"EmptyValues", "[General]\nKey1=\nHiScoreA=\nHiScoreB=40\n", Place::Writable, "QPAL", 0, 40,
                     FreshStartWith({{"HiScoreB", "40"}})},
        BadStoreCase{"NonNumeric", "[General]\nKey2=abc\nHiScoreB=xyz\n", Place::Writable, "QPAL", 0, 0,
                     FreshStartWith({{"HiScoreB", "xyz"}})},
        BadStoreCase{"WithSpaces", "[General]\nKey3= 5 \nKey4=1 2\nHiScoreB=\" 77 \"\n", Place::Writable, "QPEL", 0, 77,
                     FreshStartWith({{"Key3", "5"}, {"HiScoreB", "\" 77 \""}})},
        BadStoreCase{"Negative", "[General]\nKey1=-3\nHiScoreA=-5\nHiScoreB=-1\n", Place::Writable, "-PAL", -5, -1,
                     FreshStartWith({{"Key1", "-3"}, {"HiScoreB", "-1"}})},
        BadStoreCase{"TwoToThe31AndBeyond", "[General]\nHiScoreA=2147483648\nHiScoreB=2147483647\nKey4=4294967297\n",
                     Place::Writable, "QPAL", 0, 2147483647, FreshStartWith({{"HiScoreB", "2147483647"}})},
        BadStoreCase{"Hex", "[General]\nKey1=0x05\nHiScoreB=0x1F\n", Place::Writable, "QPAL", 0, 0,
                     FreshStartWith({{"HiScoreB", "0x1F"}})},
        BadStoreCase{"TwoLetterCases", "[General]\nHiScoreA=120\nhiscorea=80\nKEY1=9\nKey1=5\n", Place::Writable,
                     "EPAL", 120, 0, FreshStartWith({{"Key1", "5"}})},
        BadStoreCase{"BinaryGarbage", Garbage(), Place::Writable, "QPAL", 0, 0, std::nullopt},
        BadStoreCase{"TenMegabytes", TenMegabyteIni(), Place::Writable, "QPAL", 0, 0, std::nullopt},
        BadStoreCase{"NotIni", "{\"Key1\": 5, \"HiScoreA\": [300]}\n", Place::Writable, "QPAL", 0, 0, std::nullopt},
        BadStoreCase{"ReadOnlyFile", "[General]\nKey1=5\nHiScoreA=300\n", Place::ReadOnlyFile, "EPAL", 300, 0,
                     std::nullopt},
        BadStoreCase{"ReadOnlyFolder", "[General]\nKey1=5\nHiScoreA=300\n", Place::ReadOnlyFolder, "EPAL", 300, 0,
                     std::nullopt},
        BadStoreCase{"NoHome", std::nullopt, Place::NoHome, "QPAL", 0, 0, std::nullopt}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace vorn
