// Start-up of the main window on the real settings file, also when that
// file is damaged, unreadable or unwritable.
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/qt/qsettings_store.h"
#include "tests/bounded_child.h"
#include "tests/form_harness.h"
#include "tests/lock_holder.h"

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
// left byte for byte as it was, no file appears or goes, and the values
// written live on in memory. What the run says on standard error is one line
// naming the trouble, or nothing when there is none.
//
// Tests run as root in CI, where permission bits stop nothing: there the
// read-only rows run their start-up in a child process that has become the
// "nobody" user (uid and gid 65534), for whom the file or folder really is
// read-only. Every row runs in a child process, so its environment (no HOME)
// and user stay its own, bounded in time: a pipe or a lock in the way must
// not hold start-up.
enum class Place {
  Writable,
  ReadOnlyFile,
  ReadOnlyFolder,
  NoHome,
  Link,                       // Vorn.ini a link to the file elsewhere (dotfiles)
  DanglingLink,               // a link to a file that is not there
  LinkLoop,                   // a link to itself
  Pipe,                       // a named pipe in the file's place
  StaleLockInReadOnlyFolder,  // left by a copy killed two hours ago
  LockIsAFolder,
  LockIsAPipe,          // a pipe blocks whoever opens it to read
  LockIsDevZero,        // a link to a device that reads without end
  LockIsHuge,           // a regular file of hundreds of megabytes (sparse)
  FreshUnreadableLock,  // just made, not to be read by the program
  LockOfALiveProcess,
};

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
  const char* said;  // a part of the one line said on standard error; "": nothing said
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
  fs::path lock() const { return folder() / "Vorn.ini.lock"; }
  // Where a link of the Link row leads.
  fs::path real() const { return root_ / "dotfiles" / "vorn.ini"; }

  // Runs start-up and the writes of a run in a child process: what it saw
  // (nullopt when it did not complete in time) and what it said.
  std::optional<Seen> RunProgram(Place place, bool as_nobody, std::string& said) {
    const testing::ChildOutcome run = testing::RunInChild([&]() -> std::string {
      if (as_nobody && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) return {};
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
      return std::string(reinterpret_cast<const char*>(&seen), sizeof seen);
    });
    said = run.errors;
    if (!run.finished || run.report.size() != sizeof(Seen)) return std::nullopt;
    Seen seen{};
    std::memcpy(&seen, run.report.data(), sizeof seen);
    return seen;
  }

  std::set<std::string> FolderNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder())) names.insert(entry.path().filename());
    return names;
  }

  fs::path root_;
};

TEST_P(BadStoreStartUpTest, StartsWithStoredOrDefaultValuesAndLosesNothing) {
  const BadStoreCase& c = GetParam();
  const bool root = geteuid() == 0;
  const bool read_only_folder = c.place == Place::ReadOnlyFolder || c.place == Place::StaleLockInReadOnlyFolder;
  const bool as_nobody =
      root && (c.place == Place::ReadOnlyFile || read_only_folder || c.place == Place::FreshUnreadableLock);
  fs::create_directories(folder());
  fs::create_directories(real().parent_path());
  fs::permissions(config(), fs::perms(0755));
  fs::permissions(folder(), fs::perms(0755));
  const fs::path stored = c.place == Place::Link ? real() : file();
  if (c.content) std::ofstream(stored, std::ios::binary) << *c.content;
  std::unique_ptr<testing::LockHolder> holder;
  switch (c.place) {
    case Place::Writable:
    case Place::NoHome:
      break;
    case Place::ReadOnlyFile:
      // The folder is writable for the program, the file is not.
      fs::permissions(file(), fs::perms(root ? 0644 : 0444));
      if (root) {
        ASSERT_EQ(chown(folder().c_str(), kNobody, kNobody), 0);
      }
      break;
    case Place::ReadOnlyFolder:
    case Place::StaleLockInReadOnlyFolder:
      if (c.place == Place::StaleLockInReadOnlyFolder) {
        testing::LockHolder killed(lock());
        ASSERT_TRUE(killed.Holds());
        killed.Kill();
        fs::last_write_time(lock(), fs::file_time_type::clock::now() - std::chrono::hours(2));
      }
      // The file is writable for the program, its folder is not.
      fs::permissions(file(), fs::perms(0644));
      if (root) {
        ASSERT_EQ(chown(file().c_str(), kNobody, kNobody), 0);
      } else {
        fs::permissions(folder(), fs::perms(0555));
      }
      break;
    case Place::Link:
    case Place::DanglingLink:
      fs::create_symlink("../../dotfiles/vorn.ini", file());
      break;
    case Place::LinkLoop:
      fs::create_symlink("Vorn.ini", file());
      break;
    case Place::Pipe:
      ASSERT_EQ(mkfifo(file().c_str(), 0600), 0);
      break;
    case Place::LockIsAFolder:
      fs::create_directory(lock());
      break;
    case Place::LockIsAPipe:
      ASSERT_EQ(mkfifo(lock().c_str(), 0600), 0);
      break;
    case Place::LockIsDevZero:
      fs::create_symlink("/dev/zero", lock());
      break;
    case Place::LockIsHuge:
      std::ofstream(lock()) << "12345\n";
      fs::resize_file(lock(), uintmax_t(256) << 20);
      break;
    case Place::FreshUnreadableLock:
      std::ofstream(lock()) << "not a lock the program can read\n";
      fs::permissions(lock(), fs::perms::none);
      if (root) {
        // Everything else is the program's own.
        ASSERT_EQ(chown(folder().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(file().c_str(), kNobody, kNobody), 0);
      }
      break;
    case Place::LockOfALiveProcess:
      holder = std::make_unique<testing::LockHolder>(lock());
      ASSERT_TRUE(holder->Holds());
      break;
  }
  const std::set<std::string> names_before = FolderNames();

  std::string said;
  const std::optional<Seen> seen = RunProgram(c.place, as_nobody, said);
  ASSERT_TRUE(seen.has_value()) << "start-up or the writes did not complete in time\n" << said;
  std::string keys;
  for (int i = 1; i <= 4; ++i) keys += seen->key_code[size_t(i)] == 0 ? '-' : char(seen->key_code[size_t(i)]);
  EXPECT_EQ(keys, c.keys);
  EXPECT_EQ(seen->hiscore_a, c.hiscore_a);
  EXPECT_EQ(seen->hiscore_b, c.hiscore_b);
  EXPECT_EQ(seen->sound_mode_read_back, 2) << "a value written is what the run reads back";
  EXPECT_EQ(seen->hiscore_a_read_back, std::max(c.hiscore_a, 999));
  if (*c.said == '\0') {
    EXPECT_EQ(said, "");
  } else {
    EXPECT_THAT(said, ::testing::MatchesRegex(std::string("Vorn: [^\n]*") + c.said + "[^\n]*\n"));
  }

  if (c.after) {
    EXPECT_EQ(FileValues(file()), *c.after) << FileText(file());
    EXPECT_EQ(FolderNames(), std::set<std::string>{"Vorn.ini"}) << "temporary or lock files left behind";
    EXPECT_EQ(fs::is_symlink(file()), c.place == Place::Link);
  } else {
    if (c.content) {
      EXPECT_TRUE(FileText(stored) == *c.content) << "a file the store may not save was changed";
    }
    EXPECT_EQ(FolderNames(), names_before) << "a file appeared or went";
  }
  EXPECT_EQ(fs::exists(real()), c.place == Place::Link) << "a file appeared where a link leads";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, BadStoreStartUpTest,
    ::testing::Values(
        BadStoreCase{"Missing", std::nullopt, Place::Writable, "QPAL", 0, 0, kFreshStart, ""},
        BadStoreCase{"Empty", "", Place::Writable, "QPAL", 0, 0, kFreshStart, ""},
        BadStoreCase{"EmptyValues", "[General]\nKey1=\nHiScoreA=\nHiScoreB=40\n", Place::Writable, "QPAL", 0, 40,
                     FreshStartWith({{"HiScoreB", "40"}}), ""},
        BadStoreCase{"NonNumeric", "[General]\nKey2=abc\nHiScoreB=xyz\n", Place::Writable, "QPAL", 0, 0,
                     FreshStartWith({{"HiScoreB", "xyz"}}), ""},
        BadStoreCase{"WithSpaces", "[General]\nKey3= 5 \nKey4=1 2\nHiScoreB=\" 77 \"\n", Place::Writable, "QPEL", 0, 77,
                     FreshStartWith({{"Key3", "5"}, {"HiScoreB", "\" 77 \""}}), ""},
        BadStoreCase{"Negative", "[General]\nKey1=-3\nHiScoreA=-5\nHiScoreB=-1\n", Place::Writable, "-PAL", -5, -1,
                     FreshStartWith({{"Key1", "-3"}, {"HiScoreB", "-1"}}), ""},
        BadStoreCase{"TwoToThe31AndBeyond", "[General]\nHiScoreA=2147483648\nHiScoreB=2147483647\nKey4=4294967297\n",
                     Place::Writable, "QPAL", 0, 2147483647, FreshStartWith({{"HiScoreB", "2147483647"}}), ""},
        BadStoreCase{"Hex", "[General]\nKey1=0x05\nHiScoreB=0x1F\n", Place::Writable, "QPAL", 0, 0,
                     FreshStartWith({{"HiScoreB", "0x1F"}}), ""},
        BadStoreCase{"TwoLetterCases", "[General]\nHiScoreA=120\nhiscorea=80\nKEY1=9\nKey1=5\n", Place::Writable,
                     "EPAL", 120, 0, FreshStartWith({{"Key1", "5"}}), ""},
        BadStoreCase{"BinaryGarbage", Garbage(), Place::Writable, "QPAL", 0, 0, std::nullopt,
                     "Vorn.ini holds lines that are not INI"},
        BadStoreCase{"TenMegabytes", TenMegabyteIni(), Place::Writable, "QPAL", 0, 0, std::nullopt,
                     "Vorn.ini: [0-9]+ bytes, more than"},
        BadStoreCase{"NotIni", "{\"Key1\": 5, \"HiScoreA\": [300]}\n", Place::Writable, "QPAL", 0, 0, std::nullopt,
                     "Vorn.ini holds lines that are not INI"},
        BadStoreCase{"ReadOnlyFile", "[General]\nKey1=5\nHiScoreA=300\n", Place::ReadOnlyFile, "EPAL", 300, 0,
                     std::nullopt, "Vorn.ini: it is read-only"},
        BadStoreCase{"ReadOnlyFolder", "[General]\nKey1=5\nHiScoreA=300\n", Place::ReadOnlyFolder, "EPAL", 300, 0,
                     std::nullopt, "Vorn.ini.lock: its folder is not writable"},
        BadStoreCase{"NoHome", std::nullopt, Place::NoHome, "QPAL", 0, 0, std::nullopt, "no home folder"},
        BadStoreCase{"HashComments", "# my keys\n[General]\nKey1=5\nHiScoreB=40\n", Place::Writable, "EPAL", 0, 40,
                     FreshStartWith({{"Key1", "5"}, {"HiScoreB", "40"}}), ""},
        BadStoreCase{"CommentsAndNamesWithSpaces", "; my keys\n[General]\nMy Own Name=3\nKey2=5\n", Place::Writable,
                     "QEAL", 0, 0, FreshStartWith({{"Key2", "5"}, {"My Own Name", "3"}}), ""},
        BadStoreCase{"Link", "[General]\nKey1=5\nHiScoreA=300\n", Place::Link, "EPAL", 300, 0,
                     FreshStartWith({{"Key1", "5"}}), ""},
        BadStoreCase{"DanglingLink", std::nullopt, Place::DanglingLink, "QPAL", 0, 0, std::nullopt,
                     "Vorn.ini is a link to ../../dotfiles/vorn.ini, where there is no file"},
        BadStoreCase{"LinkLoop", std::nullopt, Place::LinkLoop, "QPAL", 0, 0, std::nullopt,
                     "Vorn.ini is a link in a loop"},
        BadStoreCase{"Pipe", std::nullopt, Place::Pipe, "QPAL", 0, 0, std::nullopt, "Vorn.ini: a pipe, not a file"},
        BadStoreCase{"StaleLockInReadOnlyFolder", "[General]\nKey1=5\nHiScoreA=300\n", Place::StaleLockInReadOnlyFolder,
                     "EPAL", 300, 0, std::nullopt, "Vorn.ini.lock"},
        BadStoreCase{"LockIsAFolder", "[General]\nKey1=5\nHiScoreA=300\n", Place::LockIsAFolder, "EPAL", 300, 0,
                     std::nullopt, "Vorn.ini.lock"},
        BadStoreCase{"LockIsAPipe", "[General]\nKey1=5\nHiScoreA=300\n", Place::LockIsAPipe, "EPAL", 300, 0,
                     std::nullopt, "Vorn.ini.lock: it is not a file"},
        BadStoreCase{"LockIsDevZero", "[General]\nKey1=5\nHiScoreA=300\n", Place::LockIsDevZero, "EPAL", 300, 0,
                     std::nullopt, "Vorn.ini.lock: it is not a file"},
        BadStoreCase{"LockIsHuge", "[General]\nKey1=5\nHiScoreA=300\n", Place::LockIsHuge, "EPAL", 300, 0, std::nullopt,
                     "Vorn.ini.lock: [0-9]+ bytes, more than a lock file can be"},
        BadStoreCase{"FreshUnreadableLock", "[General]\nKey1=5\nHiScoreA=300\n", Place::FreshUnreadableLock, "EPAL",
                     300, 0, std::nullopt, "Vorn.ini.lock"},
        BadStoreCase{"LockOfALiveProcess", "[General]\nKey1=5\nHiScoreA=300\n", Place::LockOfALiveProcess, "EPAL", 300,
                     0, std::nullopt, "Vorn.ini.lock"}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace vorn
