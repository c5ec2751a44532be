// The settings store: parsing of stored text, the memory store, and the INI
// file store with hand-edited, damaged and unwritable files. Every test keeps
// its files in a temporary folder of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QSettings>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/qt/qsettings_store.h"
#include "platform/settings_store.h"
#include "tests/temp_dir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// ---- ParseStoredInteger ----

struct ParseCase {
  const char* text;
  std::optional<int32_t> value;  // nullopt: not a number
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseStoredIntegerTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseStoredIntegerTest, AcceptsDecimalInt32Only) {
  const ParseCase& c = GetParam();
  constexpr int32_t kUntouched = -777;
  int32_t value = kUntouched;
  EXPECT_EQ(ParseStoredInteger(c.text, value), c.value.has_value());
  EXPECT_EQ(value, c.value.value_or(kUntouched));
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseStoredIntegerTest,
                         ::testing::Values(ParseCase{"0", 0}, ParseCase{"17", 17}, ParseCase{"007", 7},
                                           ParseCase{"+8", 8}, ParseCase{"-12", -12}, ParseCase{"  12  ", 12},
                                           ParseCase{"\t-5\t", -5}, ParseCase{"2147483647", kMax},
                                           ParseCase{"-2147483648", kMin}, ParseCase{"2147483648", std::nullopt},
                                           ParseCase{"-2147483649", std::nullopt},
                                           ParseCase{"99999999999999999999", std::nullopt}, ParseCase{"", std::nullopt},
                                           ParseCase{"   ", std::nullopt}, ParseCase{"-", std::nullopt},
                                           ParseCase{"+-1", std::nullopt}, ParseCase{"12abc", std::nullopt},
                                           ParseCase{"1 2", std::nullopt}, ParseCase{"0x1F", std::nullopt},
                                           ParseCase{"$1F", std::nullopt}, ParseCase{"1F", std::nullopt},
                                           ParseCase{"1.0", std::nullopt}, ParseCase{"abc", std::nullopt}));

// ---- MemorySettingsStore ----

TEST(MemorySettingsStoreTest, OneSpellingPerNameAndDefaultsForBadText) {
  MemorySettingsStore store;
  store.WriteInteger("HiScoreA", 250);
  EXPECT_EQ(store.ReadInteger("HiscoreA", 0), 250);
  EXPECT_THAT(store.Values(), ElementsAre(Pair("HiScoreA", "250")));

  store.PutText("hiscorea", "12abc");
  EXPECT_THAT(store.Values(), ElementsAre(Pair("hiscorea", "12abc")));
  EXPECT_EQ(store.ReadInteger("HISCOREA", -4), -4);

  store.WriteInteger("HiscoreA", kMin);
  EXPECT_THAT(store.Values(), ElementsAre(Pair("HiscoreA", "-2147483648")));
  EXPECT_EQ(store.ReadInteger("hiscorea", 0), kMin);
  EXPECT_EQ(store.ReadInteger("Key1", 17), 17);
}

// ---- QSettingsStore ----

void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The "name=value" lines of an INI file, section headers skipped, in file order.
std::vector<std::pair<std::string, std::string>> FileValues(const fs::path& path) {
  std::vector<std::pair<std::string, std::string>> values;
  std::istringstream lines(ReadFile(path));
  for (std::string line; std::getline(lines, line);) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) values.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  return values;
}

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

std::string BinaryGarbage() {
  std::string bytes;
  for (int i = 0; i < 600; ++i) bytes.push_back(static_cast<char>((i * 37 + 11) & 0xFF));
  return bytes;
}

struct FileCase {
  const char* label;
  std::optional<std::string> content;  // nullopt: no file yet
  int32_t key1;                        // what "Key1" reads with the default 17
  bool rewritable;                     // the file is valid INI, so writes may save it
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.label; }

class StoredFileTest : public ::testing::TestWithParam<FileCase> {};

// Reads what the file holds, then writes another name: in a valid file the
// new value is saved and nothing stored is lost; any other file stays as it
// was, byte for byte, and the value written lives on in memory.
TEST_P(StoredFileTest, ReadsStoredOrDefaultAndKeepsTheRest) {
  const FileCase& c = GetParam();
  testing::TempDir dir("store");
  const fs::path file = dir.path() / "Vorn.ini";
  if (c.content) WriteFile(file, *c.content);

  QSettingsStore store(Q(file));
  EXPECT_EQ(store.ReadInteger("Key1", 17), c.key1);
  store.WriteInteger("SoundMode", 2);
  EXPECT_EQ(store.ReadInteger("soundmode", -1), 2);
  EXPECT_EQ(store.SavesToFile(), c.rewritable);

  if (c.rewritable) {
    QSettingsStore next_run(Q(file));
    EXPECT_EQ(next_run.ReadInteger("SoundMode", -1), 2);
    EXPECT_EQ(next_run.ReadInteger("Key1", 17), c.key1);
    EXPECT_THAT(FileValues(file), ::testing::Contains(Pair("SoundMode", "2")));
  } else {
    EXPECT_EQ(ReadFile(file), *c.content);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredFileTest,
    ::testing::Values(FileCase{"Missing", std::nullopt, 17, true}, FileCase{"EmptyFile", "", 17, true},
                      FileCase{"EmptyValue", "[General]\nKey1=\n", 17, true},
                      FileCase{"NotNumeric", "[General]\nKey1=abc\n", 17, true},
                      FileCase{"Spaces", "[General]\nKey1=\"  12  \"\n", 12, true},
                      FileCase{"Negative", "[General]\nKey1=-3\n", -3, true},
                      FileCase{"Largest", "[General]\nKey1=2147483647\n", kMax, true},
                      FileCase{"TooLarge", "[General]\nKey1=2147483648\n", 17, true},
                      FileCase{"Hex", "[General]\nKey1=0x1A\n", 17, true},
                      FileCase{"TrailingLetters", "[General]\nKey1=12abc\n", 17, true},
                      FileCase{"NoSectionHeader", "Key1=9\n", 9, true},
                      FileCase{"OtherSectionOnly", "[Other]\nKey1=9\n", 17, true},
                      FileCase{"TwoSpellings", "[General]\nKEY1=4\nKey1=6\nkey1=8\n", 6, true},
                      FileCase{"OtherSpellingOnly", "[General]\nkey1=8\n", 8, true},
                      FileCase{"Binary", BinaryGarbage(), 17, false},
                      FileCase{"Json", "{\"Key1\": 5, \"list\": [1, 2]}\n", 17, false},
                      FileCase{"IniWithJunkLine", "[General]\nKey1=5\nthis line is no setting\n", 5, false},
                      FileCase{"BrokenSection", "[General\nKey1=5\n", 5, false}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(QSettingsStoreTest, WriteReplacesEverySpellingAndLeavesNoTemporaryFiles) {
  testing::TempDir dir("store");
  const fs::path file = dir.path() / "Vorn.ini";
  WriteFile(file, "[General]\nhiscorea=5\nHISCOREA=6\nKey1=9\n[Other]\nHiScoreA=1\n");

  QSettingsStore store(Q(file));
  store.WriteInteger("HiScoreA", 250);
  // On disk before the call returned, in the one spelling written.
  EXPECT_THAT(FileValues(file),
              UnorderedElementsAre(Pair("HiScoreA", "250"), Pair("Key1", "9"), Pair("HiScoreA", "1")));
  EXPECT_EQ(store.ReadInteger("HiscoreA", 0), 250);

  store.WriteInteger("hiscoreA", -7);
  EXPECT_THAT(FileValues(file), UnorderedElementsAre(Pair("hiscoreA", "-7"), Pair("Key1", "9"), Pair("HiScoreA", "1")));

  QSettingsStore next_run(Q(file));
  EXPECT_EQ(next_run.ReadInteger("HiscoreA", 0), -7);
  EXPECT_EQ(next_run.ReadInteger("KEY1", 17), 9);

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename());
  EXPECT_THAT(names, ElementsAre("Vorn.ini"));
}

// A write that would change nothing leaves the file alone (it is not even
// saved again); a write of another value, or over another spelling, saves.
TEST(QSettingsStoreTest, WriteOfTheStoredValueLeavesTheFileAlone) {
  testing::TempDir dir("store");
  const fs::path file = dir.path() / "Vorn.ini";
  WriteFile(file, "[General]\nKey1=17\nkey2=16\n");
  const auto inode = [&file] {
    struct stat info {};
    stat(file.c_str(), &info);
    return info.st_ino;
  };
  const auto first = inode();

  QSettingsStore store(Q(file));
  store.WriteInteger("Key1", 17);
  EXPECT_EQ(inode(), first) << "saved although nothing changed";
  store.WriteInteger("Key2", 16);
  EXPECT_NE(inode(), first) << "another spelling on disk was left";
  EXPECT_THAT(FileValues(file), UnorderedElementsAre(Pair("Key1", "17"), Pair("Key2", "16")));
  const auto second = inode();
  store.WriteInteger("Key1", 18);
  EXPECT_NE(inode(), second) << "a new value was not saved";
  EXPECT_THAT(FileValues(file), UnorderedElementsAre(Pair("Key1", "18"), Pair("Key2", "16")));
}

// Another copy saves values after this one has read or written them: a read
// answers from what this copy saw, a reread from the file as it is now.
TEST(QSettingsStoreTest, RereadSeesWhatAnotherCopySavedSince) {
  testing::TempDir dir("store");
  const fs::path file = dir.path() / "Vorn.ini";
  WriteFile(file, "[General]\nHiScoreA=1\nHiScoreB=1\n");
  QSettingsStore mine(Q(file));
  EXPECT_EQ(mine.ReadInteger("HiscoreB", 0), 1);
  mine.WriteInteger("HiScoreA", 7);

  QSettingsStore other(Q(file));
  other.WriteInteger("HiScoreB", 5);
  other.WriteInteger("HiScoreA", 9);
  EXPECT_EQ(mine.ReadInteger("HiscoreA", 0), 7) << "this run's own write";
  EXPECT_EQ(mine.RereadInteger("HiscoreA", 0), 9);
  EXPECT_EQ(mine.RereadInteger("hiscoreb", 0), 5);
  EXPECT_EQ(mine.RereadInteger("Key1", 17), 17);

  // A value the file holds in a form QSettings reads (quoted, with blanks)
  // rereads as it reads; an unreadable one gives the default.
  WriteFile(file, "[General]\nHiScoreA=\" 12 \"\nHiScoreB=abc\n");
  EXPECT_EQ(mine.RereadInteger("HiscoreA", 0), 12);
  EXPECT_EQ(mine.RereadInteger("HiscoreB", 3), 3);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename());
  EXPECT_THAT(names, ElementsAre("Vorn.ini"));
}

TEST(QSettingsStoreTest, UserStoreIsVornIniOfTarvelleInTheConfigFolder) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  ASSERT_NE(config, nullptr);
  const fs::path expected = fs::path(config) / "Tarvelle" / "Vorn.ini";
  {
    QSettingsStore store;
    EXPECT_EQ(store.FileName(), Q(expected));
    store.WriteInteger("FirstRun", 1);
  }
  EXPECT_THAT(FileValues(expected), ElementsAre(Pair("FirstRun", "1")));
  const QSettings reference(QSettings::IniFormat, QSettings::UserScope, "Tarvelle", "Vorn");
  EXPECT_EQ(reference.fileName(), Q(expected));
  EXPECT_EQ(reference.value("FirstRun").toString(), "1");
}

TEST(QSettingsStoreTest, NoHomeFolderRunsInMemory) {
  ASSERT_NE(std::getenv("XDG_CONFIG_HOME"), nullptr);
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const std::string config = std::getenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  unsetenv("XDG_CONFIG_HOME");
  {
    QSettingsStore store;
    EXPECT_TRUE(store.FileName().isEmpty());
    EXPECT_EQ(store.ReadInteger("Key1", 17), 17);
    store.WriteInteger("Key1", 3);
    EXPECT_EQ(store.ReadInteger("key1", 17), 3);
    EXPECT_EQ(store.RereadInteger("key1", 17), 3);
    EXPECT_FALSE(store.SavesToFile());
  }
  if (!home.empty()) setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

// ---- What a save cut short leaves behind ----

// A forked copy of this test that takes the store's lock, as a copy of the
// program does for the length of a save, and holds it until released or
// killed.
class LockHolder {
 public:
  explicit LockHolder(const fs::path& lock_file) {
    int ready[2];
    int release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(release[1]);
      QLockFile lock(Q(lock_file));
      const char held = lock.tryLock(0) ? 'y' : 'n';
      char ignored;
      if (write(ready[1], &held, 1) == 1 && read(release[0], &ignored, 1) >= 0) lock.unlock();
      _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    char held = 'n';
    holds_ = read(ready[0], &held, 1) == 1 && held == 'y';
    close(ready[0]);
    release_ = release[1];
  }
  ~LockHolder() { Release(); }

  bool Holds() const { return holds_; }
  // The copy unlocks and ends.
  void Release() { End(0); }
  // The copy is killed with the lock held, as by `kill -9`.
  void Kill() { End(SIGKILL); }

 private:
  void End(int signal) {
    if (pid_ > 0) {
      if (signal != 0) kill(pid_, signal);
      close(release_);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

  pid_t pid_ = -1;
  int release_ = -1;
  bool holds_ = false;
};

std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// A save's temporary file, and the files QSettings names after it.
const std::set<std::string> kSaveLeftovers = {"Vorn.ini.saving-AbCdEf", "Vorn.ini.saving-AbCdEf.lock",
                                              "Vorn.ini.saving-AbCdEf.GhIjKl"};
// Files beside the store that are none of a save's.
const std::set<std::string> kOtherFiles = {"Vorn.ini", "Vorn.ini.backup", "Vorn.ini.saving", "Other.ini.saving-AbCdEf",
                                           "notes.txt"};

void PlantFiles(const fs::path& dir) {
  for (const std::set<std::string>& names : {kSaveLeftovers, kOtherFiles}) {
    for (const std::string& name : names) WriteFile(dir / name, "[General]\nKey1=9\n");
  }
}

TEST(QSettingsStoreTest, OpeningRemovesWhatASaveCutShortLeftAndNothingElse) {
  testing::TempDir dir("store");
  PlantFiles(dir.path());
  LockHolder killed(dir.path() / "Vorn.ini.lock");
  ASSERT_TRUE(killed.Holds());
  killed.Kill();
  ASSERT_TRUE(fs::exists(dir.path() / "Vorn.ini.lock"));

  QSettingsStore store(Q(dir.path() / "Vorn.ini"));
  EXPECT_EQ(store.ReadInteger("Key1", 17), 9);
  EXPECT_EQ(FileNames(dir.path()), kOtherFiles);
}

TEST(QSettingsStoreTest, NothingIsRemovedWhileAnotherCopyHoldsTheLock) {
  testing::TempDir dir("store");
  PlantFiles(dir.path());
  std::set<std::string> all = FileNames(dir.path());
  LockHolder saving(dir.path() / "Vorn.ini.lock");
  ASSERT_TRUE(saving.Holds());
  all.insert("Vorn.ini.lock");

  QSettingsStore store(Q(dir.path() / "Vorn.ini"));
  EXPECT_EQ(store.ReadInteger("Key1", 17), 9);
  EXPECT_EQ(FileNames(dir.path()), all);

  saving.Release();
  QSettingsStore next_start(Q(dir.path() / "Vorn.ini"));
  EXPECT_EQ(FileNames(dir.path()), kOtherFiles);
}

// Places where the file cannot be saved, or must not be touched. Each keeps
// the values written in memory; a file that was there is never lost.
enum class Trouble { FolderIsAFile, ReadOnlyFileAndFolder, FileIsAFolder, HugeFile, FileIsAPipe };

struct TroubleCase {
  const char* label;
  Trouble trouble;
};

void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.label; }

class UnwritableStoreTest : public ::testing::TestWithParam<TroubleCase> {};

TEST_P(UnwritableStoreTest, KeepsValuesInMemoryAndLosesNothing) {
  testing::TempDir dir("store");
  fs::path file = dir.path() / "Vorn.ini";
  // Root ignores permission bits, so only the other setups fail for root.
  bool write_must_fail = true;
  switch (GetParam().trouble) {
    case Trouble::FolderIsAFile:
      WriteFile(dir.path() / "Tarvelle", "[General]\nKey1=5\n");
      file = dir.path() / "Tarvelle" / "Vorn.ini";
      break;
    case Trouble::ReadOnlyFileAndFolder:
      WriteFile(file, "[General]\nKey1=5\n");
      fs::permissions(file, fs::perms::owner_read);
      fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
      write_must_fail = geteuid() != 0;
      break;
    case Trouble::FileIsAFolder:
      fs::create_directory(file);
      break;
    case Trouble::HugeFile:
      WriteFile(file, "[General]\nKey1=5\n");
      fs::resize_file(file, uintmax_t{4} << 30);  // sparse: costs no disk
      break;
    case Trouble::FileIsAPipe:
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
      break;
  }
  const auto before = fs::status(file).type();
  const uintmax_t size_before = fs::is_regular_file(file) ? fs::file_size(file) : 0;

  QSettingsStore store(Q(file));
  const int32_t key1 = store.ReadInteger("Key1", 17);
  store.WriteInteger("HiScoreA", 77);
  store.WriteInteger("HiScoreB", 88);
  EXPECT_EQ(store.ReadInteger("HiscoreA", 0), 77);
  EXPECT_EQ(store.ReadInteger("HiscoreB", 0), 88);
  EXPECT_EQ(store.RereadInteger("HiscoreB", 0), 88);
  EXPECT_EQ(store.ReadInteger("Key1", 17), key1);
  if (write_must_fail) {
    EXPECT_FALSE(store.SavesToFile());
  }

  EXPECT_EQ(fs::status(file).type(), before);
  if (GetParam().trouble == Trouble::ReadOnlyFileAndFolder) {
    EXPECT_EQ(key1, 5);
    EXPECT_EQ(QSettingsStore(Q(file)).ReadInteger("Key1", 17), 5);
  } else if (before == fs::file_type::regular) {
    EXPECT_EQ(fs::file_size(file), size_before);
  }
  if (GetParam().trouble == Trouble::FolderIsAFile) {
    EXPECT_EQ(ReadFile(dir.path() / "Tarvelle"), "[General]\nKey1=5\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritableStoreTest,
                         ::testing::Values(TroubleCase{"FolderIsAFile", Trouble::FolderIsAFile},
                                           TroubleCase{"ReadOnlyFileAndFolder", Trouble::ReadOnlyFileAndFolder},
                                           TroubleCase{"FileIsAFolder", Trouble::FileIsAFolder},
                                           TroubleCase{"HugeFile", Trouble::HugeFile},
                                           TroubleCase{"FileIsAPipe", Trouble::FileIsAPipe}),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace vorn
