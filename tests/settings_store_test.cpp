// The settings store: parsing of stored text, the memory store, and the INI
// file store with hand-edited, damaged and unwritable files. Every test keeps
// its files in a temporary folder of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include "tests/bounded_child.h"
#include "tests/lock_holder.h"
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

std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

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
                      FileCase{"HashComment", "# my keys\n[General]\nKey1=6\n", 6, true},
                      FileCase{"SemicolonComment", "; my keys\n[General]\nKey1=6\n", 6, true},
                      FileCase{"NameWithSpaces", "[General]\nMy Own Name=1\nKey1=6\n", 6, true},
                      FileCase{"Binary", BinaryGarbage(), 17, false},
                      FileCase{"Json", "{\"Key1\": 5, \"list\": [1, 2]}\n", 17, false},
                      FileCase{"IniWithJunkLine", "[General]\nKey1=5\nthis line is no setting\n", 5, false},
                      FileCase{"BrokenSection", "[General\nKey1=5\n", 5, false}),
    [](const auto& test) { return std::string(test.param.label); });

// ---- RaiseInteger, in memory and in the file ----

struct RaiseCase {
  const char* label;
  const char* stored;  // the line stored before ("name=text"), nullptr for none
  int32_t offered;
  RaisedInteger raised;
  const char* after;  // the line stored after
};

void PrintTo(const RaiseCase& c, std::ostream* os) { *os << c.label; }

class RaiseIntegerTest : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(RaiseIntegerTest, WritesOnlyAboveTheStoredNumber) {
  const RaiseCase& c = GetParam();
  const std::string line = c.stored ? c.stored : "";
  const size_t eq = line.find('=');

  MemorySettingsStore memory;
  if (c.stored) memory.PutText(line.substr(0, eq), line.substr(eq + 1));
  const RaisedInteger in_memory = memory.RaiseInteger("HiScoreA", c.offered);
  EXPECT_EQ(in_memory.best, c.raised.best);
  EXPECT_EQ(in_memory.written, c.raised.written);
  ASSERT_EQ(memory.Values().size(), 1u);
  EXPECT_EQ(memory.Values().begin()->first + "=" + memory.Values().begin()->second, c.after);

  testing::TempDir dir("store");
  const fs::path file = dir.path() / "Vorn.ini";
  if (c.stored) std::ofstream(file) << "[General]\n" << line << "\n";
  QSettingsStore store(Q(file));
  const RaisedInteger in_file = store.RaiseInteger("HiScoreA", c.offered);
  EXPECT_EQ(in_file.best, c.raised.best);
  EXPECT_EQ(in_file.written, c.raised.written);
  EXPECT_TRUE(store.SavesToFile());
  const std::string after = c.after;
  EXPECT_THAT(FileValues(file), ElementsAre(Pair(after.substr(0, after.find('=')), after.substr(after.find('=') + 1))));
}

INSTANTIATE_TEST_SUITE_P(
    Stored, RaiseIntegerTest,
    ::testing::Values(RaiseCase{"Missing", nullptr, 5, {5, true}, "HiScoreA=5"},
                      RaiseCase{"NotANumber", "HiScoreA=abc", 5, {5, true}, "HiScoreA=5"},
                      RaiseCase{"EmptyBelowANegative", "HiScoreA=", -4, {-4, true}, "HiScoreA=-4"},
                      RaiseCase{"Lower", "HiScoreA=3", 5, {5, true}, "HiScoreA=5"},
                      RaiseCase{"Equal", "HiScoreA=5", 5, {5, false}, "HiScoreA=5"},
                      RaiseCase{"Higher", "HiScoreA=9", 5, {9, false}, "HiScoreA=9"},
                      RaiseCase{"HigherInAnotherSpelling", "HISCOREA=9", 5, {9, false}, "HISCOREA=9"},
                      RaiseCase{"LowerInAnotherSpelling", "hiscorea=3", 5, {5, true}, "HiScoreA=5"}),
    [](const auto& test) { return std::string(test.param.label); });

// The file store compares with the file as it is at the raise, not with
// what it read at start or wrote since.
TEST(QSettingsStoreTest, RaiseComparesWithWhatAnotherCopySavedSince) {
  testing::TempDir dir("store");
  const fs::path file = dir.path() / "Vorn.ini";
  WriteFile(file, "[General]\nHiScoreA=1\n");
  QSettingsStore mine(Q(file));
  mine.WriteInteger("HiScoreA", 4);
  QSettingsStore other(Q(file));
  other.WriteInteger("HiScoreA", 9);

  const RaisedInteger kept = mine.RaiseInteger("HiScoreA", 7);
  EXPECT_EQ(kept.best, 9);
  EXPECT_FALSE(kept.written);
  EXPECT_THAT(FileValues(file), ElementsAre(Pair("HiScoreA", "9")));
  const RaisedInteger raised = mine.RaiseInteger("hiscorea", 12);
  EXPECT_EQ(raised.best, 12);
  EXPECT_TRUE(raised.written);
  EXPECT_THAT(FileValues(file), ElementsAre(Pair("hiscorea", "12")));
  EXPECT_EQ(mine.ReadInteger("HiScoreA", 0), 12);
}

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

// ---- What a save keeps of the file ----

// One write into a file as the user left it: the file afterwards, byte for
// byte, and what the store said on standard error (a part of its one line;
// empty: nothing).
struct SaveCase {
  const char* label;
  std::string before;
  const char* name;
  int32_t value;
  std::string after;
  const char* said;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.label; }

class SavedFileTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SavedFileTest, ChangesOnlyTheLineOfTheName) {
  const SaveCase& c = GetParam();
  testing::TempDir dir("store");
  const fs::path file = dir.path() / "Vorn.ini";
  WriteFile(file, c.before);

  const testing::ChildOutcome run = testing::RunInChild([&] {
    QSettingsStore store(Q(file));
    store.WriteInteger(c.name, c.value);
    return std::string(store.SavesToFile() ? "saved" : "in memory");
  });
  ASSERT_TRUE(run.finished) << run.errors;
  EXPECT_EQ(run.report, "saved");
  EXPECT_EQ(ReadFile(file), c.after);
  if (*c.said == '\0') {
    EXPECT_EQ(run.errors, "");
  } else {
    EXPECT_THAT(run.errors, ::testing::MatchesRegex("Vorn: " + file.string() + "[^\n]*" + c.said + "[^\n]*\n"));
  }
  EXPECT_EQ(QSettingsStore(Q(file)).ReadInteger(c.name, -1), c.value);
  EXPECT_EQ(FileNames(dir.path()), std::set<std::string>{"Vorn.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavedFileTest,
    ::testing::Values(SaveCase{"HashAndSemicolonComments", "# mine\n[General]\n; keys\nKey1=3\n", "Key2", 5,
                               "# mine\n[General]\n; keys\nKey1=3\nKey2=5\n", ""},
                      SaveCase{"IndentedHashComment", "[General]\n  # Key2=9\nKey2=3\n", "Key2", 5,
                               "[General]\n  # Key2=9\nKey2=5\n", ""},
                      SaveCase{"CommentAtTheEndOfTheLine", "[General]\nKey1=3 ; my own key\nKey2=\"a;b\" ; why\n",
                               "Key2", 5, "[General]\nKey1=3 ; my own key\nKey2=5 ; why\n", ""},
                      SaveCase{"NamesWithSpaces", "[General]\nName With Space=1\nKey1=3\n", "Key1", 7,
                               "[General]\nName With Space=1\nKey1=7\n", ""},
                      SaveCase{"OtherSpellingsGiveWay", "[General]\nkey1=1\nA=2\nKEY1=3\n", "Key1", 9,
                               "[General]\nKey1=9\nA=2\n", ""},
                      SaveCase{"OtherSectionsKept", "[General]\nKey1=3\n[Other]\nKey2=1\n", "Key2", 5,
                               "[General]\nKey1=3\nKey2=5\n[Other]\nKey2=1\n", ""},
                      SaveCase{"NoHeader", "Key1=3\n", "Key2", 5, "Key1=3\nKey2=5\n", ""},
                      SaveCase{"EmptyGeneral", "; c\n[General]\n\n[Other]\nX=1\n", "Key2", 5,
                               "; c\n[General]\nKey2=5\n\n[Other]\nX=1\n", ""},
                      SaveCase{"OtherSectionOnly", "# top\n[Other]\nKey2=1\n", "Key2", 5,
                               "# top\n[General]\nKey2=5\n[Other]\nKey2=1\n", ""},
                      SaveCase{"CommentOnlyWithoutNewline", "# only a comment", "Key2", 5,
                               "# only a comment\n[General]\nKey2=5\n", ""},
                      SaveCase{"Empty", "", "Key2", 5, "[General]\nKey2=5\n", ""},
                      SaveCase{"WindowsLinesNoFinalNewline", "[General]\r\nKey1=3", "Key2", 5,
                               "[General]\r\nKey1=3\r\nKey2=5\r\n", ""},
                      SaveCase{"LowerCaseGeneral", "[general]\nKey1=3\n", "Key1", 4, "[general]\nKey1=4\n", ""},
                      SaveCase{"ByteOrderMark", "\xEF\xBB\xBFKey1=3\n", "Key1", 4, "\xEF\xBB\xBFKey1=4\n", ""},
                      // As an editor saves it with a mark: QSettings alone takes the
                      // header after the mark for a format error.
                      SaveCase{"ByteOrderMarkThenHeader", "\xEF\xBB\xBF[General]\r\nKey1=3\r\n", "Key1", 4,
                               "\xEF\xBB\xBF[General]\r\nKey1=4\r\n", ""},
                      // QSettings reads the line below a trailing backslash as part of the
                      // value above: a change of that line alone would change that value.
                      SaveCase{"ContinuedValue", "; note\nFoo=a\\\nKey1=3\n", "Key1", 5,
                               "[General]\nFoo=\"aKey1=3\"\nKey1=5\n", "comments and layout could not be kept"},
                      // The line of the value is there as it would be written, but read as
                      // part of the value above (a value ending in a backslash): the file
                      // does not hold the value, so it is saved.
                      SaveCase{"LineOfTheValueContinuesTheOneAbove", "; note\nDir=/games/\\\nKey1=5\n", "Key1", 5,
                               "[General]\nDir=\"/games/Key1=5\"\nKey1=5\n", "comments and layout could not be kept"}),
    [](const auto& test) { return std::string(test.param.label); });

// Settings kept with the user's dotfiles: Vorn.ini a link to a link to the
// real file elsewhere. Reads and saves go through the links; the links stay
// links, the real file is replaced beside itself, nothing appears elsewhere.
TEST(QSettingsStoreTest, AStoreThatIsALinkIsReadAndSavedThroughIt) {
  testing::TempDir dir("store");
  fs::create_directories(dir.path() / "dotfiles");
  fs::create_directories(dir.path() / "config");
  const fs::path real = dir.path() / "dotfiles" / "vorn.ini";
  WriteFile(real, "# kept in git\n[General]\nKey1=3\nHiScoreA=10\n");
  fs::create_symlink("../dotfiles/vorn.ini", dir.path() / "config" / "hop.ini");
  fs::create_symlink("hop.ini", dir.path() / "config" / "Vorn.ini");
  const fs::path link = dir.path() / "config" / "Vorn.ini";

  const testing::ChildOutcome run = testing::RunInChild([&] {
    QSettingsStore store(Q(link));
    const int32_t key1 = store.ReadInteger("Key1", 17);
    store.WriteInteger("Key2", 5);
    const RaisedInteger raised = store.RaiseInteger("HiScoreA", 12);
    return std::to_string(key1) + " " + std::to_string(raised.best) + " " +
           std::to_string(store.RereadInteger("Key2", 0)) + (store.SavesToFile() ? " saved" : " in memory");
  });
  ASSERT_TRUE(run.finished) << run.errors;
  EXPECT_EQ(run.report, "3 12 5 saved");
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(ReadFile(real), "# kept in git\n[General]\nKey1=3\nHiScoreA=12\nKey2=5\n");
  EXPECT_EQ(fs::read_symlink(link), "hop.ini");
  EXPECT_EQ(fs::read_symlink(dir.path() / "config" / "hop.ini"), "../dotfiles/vorn.ini");
  EXPECT_EQ(FileNames(dir.path() / "config"), (std::set<std::string>{"Vorn.ini", "hop.ini"}));
  EXPECT_EQ(FileNames(dir.path() / "dotfiles"), std::set<std::string>{"vorn.ini"});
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
  testing::LockHolder killed(dir.path() / "Vorn.ini.lock");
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
  testing::LockHolder saving(dir.path() / "Vorn.ini.lock");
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
// the values written in memory and says why once, naming the file; a file
// that was there is never lost, a link stays as it was and no file appears.
// Each runs in a child process, bounded in time: a pipe or a device read
// like a file would block or never end.
enum class Trouble {
  FolderIsAFile,
  ReadOnlyFileAndFolder,
  FileIsAFolder,
  HugeFile,
  FileIsAPipe,
  DanglingLink,
  LinkLoop,
  SwappedForDevZeroWhileRunning
};

struct TroubleCase {
  const char* label;
  Trouble trouble;
  int32_t key1;  // what Key1 reads with the default 17
};

void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.label; }

class UnwritableStoreTest : public ::testing::TestWithParam<TroubleCase> {};

TEST_P(UnwritableStoreTest, KeepsValuesInMemoryAndLosesNothing) {
  const TroubleCase& c = GetParam();
  testing::TempDir dir("store");
  fs::path file = dir.path() / "Vorn.ini";
  // Root ignores permission bits, so only the other setups fail for root.
  bool write_must_fail = true;
  switch (c.trouble) {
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
    case Trouble::DanglingLink:
      fs::create_symlink("nowhere.ini", file);
      break;
    case Trouble::LinkLoop:
      fs::create_symlink("other.ini", file);
      fs::create_symlink("Vorn.ini", dir.path() / "other.ini");
      break;
    case Trouble::SwappedForDevZeroWhileRunning:
      WriteFile(file, "[General]\nKey1=5\n");
      break;
  }
  const bool swapped = c.trouble == Trouble::SwappedForDevZeroWhileRunning;
  const auto before = fs::symlink_status(file).type();
  const uintmax_t size_before = fs::is_regular_file(fs::symlink_status(file)) ? fs::file_size(file) : 0;
  const std::string link_before = fs::is_symlink(fs::symlink_status(file)) ? fs::read_symlink(file).string() : "";
  const std::set<std::string> names_before = FileNames(dir.path());

  const testing::ChildOutcome run = testing::RunInChild([&] {
    QSettingsStore store(Q(file));
    const int32_t key1 = store.ReadInteger("Key1", 17);
    if (swapped) {
      fs::remove(file);
      fs::create_symlink("/dev/zero", file);
    }
    store.WriteInteger("HiScoreA", 77);
    const RaisedInteger raised = store.RaiseInteger("HiScoreB", 88);
    std::ostringstream seen;
    seen << key1 << ' ' << store.ReadInteger("HiscoreA", 0) << ' ' << store.ReadInteger("HiscoreB", 0) << ' '
         << store.RereadInteger("HiscoreB", 0) << ' ' << raised.best << ' ' << store.ReadInteger("Key1", 17) << '\n'
         << (store.SavesToFile() ? "saved" : "in memory");
    return seen.str();
  });
  ASSERT_TRUE(run.finished) << "did not end in time\n" << run.errors;
  const std::string key1 = std::to_string(c.key1);
  const std::string values = run.report.substr(0, run.report.find('\n'));
  EXPECT_EQ(values, key1 + " 77 88 88 88 " + key1);
  if (write_must_fail) {
    EXPECT_EQ(run.report.substr(run.report.find('\n') + 1), "in memory");
    EXPECT_THAT(run.errors, ::testing::MatchesRegex("Vorn: [^\n]*" + file.string() + "[^\n]*in memory[^\n]*\n"));
  } else {
    EXPECT_EQ(run.errors, "");
  }

  if (swapped) {
    EXPECT_EQ(fs::read_symlink(file), "/dev/zero");
  } else {
    EXPECT_EQ(fs::symlink_status(file).type(), before);
    EXPECT_EQ(FileNames(dir.path()), names_before) << "a file appeared or went";
  }
  if (!link_before.empty()) {
    EXPECT_EQ(fs::read_symlink(file), link_before);
  }
  if (c.trouble == Trouble::ReadOnlyFileAndFolder) {
    EXPECT_EQ(QSettingsStore(Q(file)).ReadInteger("Key1", 17), 5);
  } else if (before == fs::file_type::regular && !swapped) {
    EXPECT_EQ(fs::file_size(file), size_before);
  }
  if (c.trouble == Trouble::FolderIsAFile) {
    EXPECT_EQ(ReadFile(dir.path() / "Tarvelle"), "[General]\nKey1=5\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritableStoreTest,
                         ::testing::Values(TroubleCase{"FolderIsAFile", Trouble::FolderIsAFile, 17},
                                           TroubleCase{"ReadOnlyFileAndFolder", Trouble::ReadOnlyFileAndFolder, 5},
                                           TroubleCase{"FileIsAFolder", Trouble::FileIsAFolder, 17},
                                           TroubleCase{"HugeFile", Trouble::HugeFile, 17},
                                           TroubleCase{"FileIsAPipe", Trouble::FileIsAPipe, 17},
                                           TroubleCase{"DanglingLink", Trouble::DanglingLink, 17},
                                           TroubleCase{"LinkLoop", Trouble::LinkLoop, 17},
                                           TroubleCase{"SwappedForDevZeroWhileRunning",
                                                       Trouble::SwappedForDevZeroWhileRunning, 5}),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace vorn
