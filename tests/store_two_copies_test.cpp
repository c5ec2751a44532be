// Two copies of the program writing one settings file at the same time: the
// file stays valid INI, holds the last value written under every name (and
// what was stored before), and no lock or temporary file is left beside it;
// a game over in one copy does not lower a best score the other stored. The
// copies are tests/store_writer processes: one writing names in a loop, and
// one running the main window's own start-up and game overs.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSettings>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/qt/qsettings_store.h"
#include "tests/temp_dir.h"

extern char** environ;

namespace vorn {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

// True for "name=value" with a name of letters and digits and a decimal
// value, the only lines the store writes besides its section header.
bool SplitValueLine(const std::string& line, std::string& name, std::string& value) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  name = line.substr(0, eq);
  value = line.substr(eq + 1);
  const auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const std::string digits = !value.empty() && value[0] == '-' ? value.substr(1) : value;
  return std::all_of(name.begin(), name.end(), alnum) && !digits.empty() &&
         std::all_of(digits.begin(), digits.end(), digit);
}

// "name=value" lines into a map; false when a line is anything else or a
// name comes twice in any letter case.
bool ParseLines(const std::string& text, Values& values) {
  std::istringstream lines(text);
  std::set<std::string> lower_names;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line == "[General]") continue;
    std::string name;
    std::string value;
    if (!SplitValueLine(line, name, value)) return false;
    std::string lower = name;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (!lower_names.insert(lower).second) return false;
    values[name] = value;
  }
  return true;
}

// One store_writer process; its standard input holds it until Go().
class Copy {
 public:
  // store_writer MODE FILE A B (see there).
  Copy(const char* mode, const fs::path& file, const std::string& a, const std::string& b) {
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const std::string path = file.string();
    const char* argv[] = {VORN_STORE_WRITER, mode, path.c_str(), a.c_str(), b.c_str(), nullptr};
    if (posix_spawn(&pid_, VORN_STORE_WRITER, &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    go_ = in[1];
    output_ = out[0];
  }
  ~Copy() { Finish(); }

  void Go() {
    if (go_ >= 0) close(go_);
    go_ = -1;
  }

  // The next line it prints, read before the rest (which Finish collects).
  std::string ReadLine() {
    std::string line;
    char c = 0;
    while (output_ >= 0 && read(output_, &c, 1) == 1 && c != '\n') line.push_back(c);
    return line;
  }

  // Waits for the end; the exit status (-1: did not run or did not exit).
  int Finish() {
    Go();
    if (output_ >= 0) {
      char buffer[4096];
      for (ssize_t n; (n = read(output_, buffer, sizeof buffer)) > 0;) printed_.append(buffer, size_t(n));
      close(output_);
      output_ = -1;
    }
    if (pid_ > 0) {
      int status = 0;
      if (waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) exit_ = WEXITSTATUS(status);
      pid_ = -1;
    }
    return exit_;
  }

  // The last value it wrote under each name.
  Values LastWritten() const {
    Values values;
    ParseLines(printed_, values);
    return values;
  }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  int output_ = -1;
  int exit_ = -1;
  std::string printed_;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct CopiesCase {
  const char* label;
  const char* mode;
  int rounds;
};

void PrintTo(const CopiesCase& c, std::ostream* os) { *os << c.label; }

class TwoCopiesTest : public ::testing::TestWithParam<CopiesCase> {};

TEST_P(TwoCopiesTest, FileHoldsTheLastValueOfEveryNameAndNothingElse) {
  const CopiesCase& c = GetParam();
  testing::TempDir dir("copies");
  const fs::path file = dir.path() / "Vorn.ini";
  // Stored before either copy started, written by neither.
  std::ofstream(file) << "[General]\nSoundMode=2\nFirstRun=1\n";

  const std::string rounds = std::to_string(c.rounds);
  Copy first(c.mode, file, "1", rounds);
  Copy second(c.mode, file, "2", rounds);
  first.Go();
  second.Go();
  EXPECT_EQ(first.Finish(), 0) << "copy 1 failed to save a write";
  EXPECT_EQ(second.Finish(), 0) << "copy 2 failed to save a write";

  Values stored;
  ASSERT_TRUE(ParseLines(ReadFile(file), stored)) << "not the store's own INI:\n" << ReadFile(file);
  const QSettings reread(QString::fromStdString(file.string()), QSettings::IniFormat);
  EXPECT_EQ(reread.status(), QSettings::NoError);

  Values expected = {{"SoundMode", "2"}, {"FirstRun", "1"}};
  const Values one = first.LastWritten();
  const Values two = second.LastWritten();
  ASSERT_FALSE(one.empty());
  ASSERT_FALSE(two.empty());
  for (const auto& [name, value] : one) expected[name] = value;
  for (const auto& [name, value] : two) {
    // Written by both: the file holds the last value of one of them.
    if (one.count(name) != 0 && stored[name] == one.at(name)) continue;
    expected[name] = value;
  }
  EXPECT_EQ(stored, expected);

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename());
  EXPECT_THAT(names, ::testing::ElementsAre("Vorn.ini"));
}

INSTANTIATE_TEST_SUITE_P(Copies, TwoCopiesTest,
                         ::testing::Values(CopiesCase{"WritingNamesInALoop", "names", 40},
                                           CopiesCase{"PlayingGames", "game", 60}),
                         [](const auto& test) { return std::string(test.param.label); });

// The other copy saves in the same tick of the file's clock as this copy's
// last save (within a millisecond; within a second or two on file systems
// with coarse times) and leaves the file as long as it was: this copy's next
// save must still keep the other's value, so it may not trust what it last
// read of the file.
TEST(TwoCopiesTest, AWriteInTheSameClockTickIsNotLost) {
  testing::TempDir dir("copies");
  const fs::path file = dir.path() / "Vorn.ini";
  std::ofstream(file) << "[General]\nHiScoreA=100\nHiScoreB=100\n";
  QSettingsStore mine(QString::fromStdString(file.string()));
  mine.WriteInteger("HiScoreA", 200);
  struct stat saved {};
  ASSERT_EQ(stat(file.c_str(), &saved), 0);

  Copy other("set", file, "HiScoreB", "300");
  ASSERT_EQ(other.Finish(), 0);
  struct stat now {};
  ASSERT_EQ(stat(file.c_str(), &now), 0);
  ASSERT_EQ(now.st_size, saved.st_size);
  const timespec times[2] = {saved.st_atim, saved.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

  mine.WriteInteger("Key1", 17);
  Values stored;
  ASSERT_TRUE(ParseLines(ReadFile(file), stored));
  EXPECT_EQ(stored, (Values{{"HiScoreA", "200"}, {"HiScoreB", "300"}, {"Key1", "17"}}));
}

// Copy Y starts, then copy X starts and ends a Game B while Y runs; then Y
// ends its Game B. Y read the best at its start, before X stored a higher
// one: it must compare with what the file holds now, write only a real new
// best, and take the stored best as its own.
struct LaterGameCase {
  const char* label;
  int x_score;
  int y_score;
  const char* stored;  // "HiScoreB" in the file at the end
  bool y_writes;
  int y_best;  // Y's best after its game over
};

void PrintTo(const LaterGameCase& c, std::ostream* os) { *os << c.label; }

class LaterGameOverTest : public ::testing::TestWithParam<LaterGameCase> {};

TEST_P(LaterGameOverTest, ComparesWithTheBestStoredNow) {
  const LaterGameCase& c = GetParam();
  testing::TempDir dir("copies");
  const fs::path file = dir.path() / "Vorn.ini";
  std::ofstream(file) << "[General]\nHiScoreB=0\n";

  Copy y("over", file, "B", std::to_string(c.y_score));
  ASSERT_EQ(y.ReadLine(), "started");
  Copy x("over", file, "B", std::to_string(c.x_score));
  ASSERT_EQ(x.ReadLine(), "started");
  ASSERT_EQ(x.Finish(), 0);
  Values stored;
  ASSERT_TRUE(ParseLines(ReadFile(file), stored));
  ASSERT_EQ(stored["HiScoreB"], std::to_string(c.x_score));

  ASSERT_EQ(y.Finish(), 0);
  stored.clear();
  ASSERT_TRUE(ParseLines(ReadFile(file), stored));
  EXPECT_EQ(stored["HiScoreB"], c.stored);
  const Values written = y.LastWritten();
  EXPECT_EQ(written.count("HiScoreB") != 0, c.y_writes);
  EXPECT_EQ(written.at("best"), std::to_string(c.y_best));
}

INSTANTIATE_TEST_SUITE_P(Copies, LaterGameOverTest,
                         ::testing::Values(LaterGameCase{"BelowTheStoredBest", 5, 3, "5", false, 5},
                                           LaterGameCase{"EqualToTheStoredBest", 5, 5, "5", false, 5},
                                           LaterGameCase{"AboveTheStoredBest", 5, 7, "7", true, 7}),
                         [](const auto& test) { return std::string(test.param.label); });

// Two copies end a Game A within a few milliseconds of each other, the
// higher score first or second: whichever compares and writes first, the
// file ends with the higher score. Each trial lets the first copy go, waits
// the offset (the gap between the two game overs, not a wait for anything)
// and lets the second go.
struct RaceCase {
  const char* label;
  int first_score;
  int second_score;
  int offset_ms;
};

void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.label; }

class BestScoreRaceTest : public ::testing::TestWithParam<RaceCase> {};

TEST_P(BestScoreRaceTest, TheHigherScoreIsNeverLost) {
  const RaceCase& c = GetParam();
  constexpr int kTrials = 20;
  const std::string higher = std::to_string(std::max(c.first_score, c.second_score));
  int lost = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    testing::TempDir dir("race");
    const fs::path file = dir.path() / "Vorn.ini";
    std::ofstream(file) << "[General]\nHiScoreA=0\n";
    Copy first("over", file, "A", std::to_string(c.first_score));
    ASSERT_EQ(first.ReadLine(), "started");
    Copy second("over", file, "A", std::to_string(c.second_score));
    ASSERT_EQ(second.ReadLine(), "started");
    first.Go();
    if (c.offset_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(c.offset_ms));
    second.Go();
    ASSERT_EQ(first.Finish(), 0);
    ASSERT_EQ(second.Finish(), 0);
    Values stored;
    ASSERT_TRUE(ParseLines(ReadFile(file), stored)) << ReadFile(file);
    if (stored["HiScoreA"] != higher) ++lost;
  }
  EXPECT_EQ(lost, 0) << "the higher score was lost in " << lost << " of " << kTrials << " trials";
}

INSTANTIATE_TEST_SUITE_P(
    Copies, BestScoreRaceTest,
    ::testing::Values(RaceCase{"HigherFirstSameMoment", 50, 30, 0}, RaceCase{"HigherFirstOneMsApart", 50, 30, 1},
                      RaceCase{"HigherFirstTwoMsApart", 50, 30, 2}, RaceCase{"HigherSecondSameMoment", 30, 50, 0},
                      RaceCase{"HigherSecondOneMsApart", 30, 50, 1}, RaceCase{"HigherSecondTwoMsApart", 30, 50, 2}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace vorn
