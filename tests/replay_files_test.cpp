// The desktop's replay files: whole files in replays/ of the settings
// folder, written whole or not at all, read back within their bound.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QString>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "desktop/qt/replay_files.h"
#include "tests/temp_dir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code failed;
  for (const auto& entry : fs::directory_iterator(folder, failed)) names.insert(entry.path().filename().string());
  return names;
}

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

TEST(ReplayFilesTest, KeepsEachReplayAsAWholeFileAndReadsItBack) {
  testing::TempDir dir("replays");
  ReplayFiles files(Q(dir.path()));
  const fs::path folder = fs::path(dir.path()) / "replays";
  EXPECT_EQ(files.Folder(), Q(folder));
  EXPECT_EQ(files.Save("last", "replay 1\nfirst\n"), "");
  EXPECT_EQ(files.Save("best-a", "replay 1\nbest\n"), "");
  EXPECT_EQ(files.Save("last", "replay 1\nsecond\n"), "");
  EXPECT_EQ(FileText(folder / "last.replay"), "replay 1\nsecond\n");
  EXPECT_EQ(files.Load("last"), "replay 1\nsecond\n");
  EXPECT_EQ(files.Load("best-a"), "replay 1\nbest\n");
  EXPECT_EQ(files.Load("best-b"), std::nullopt);
  EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"last.replay", "best-a.replay"}));
}

TEST(ReplayFilesTest, TheUsersOwnAreBesideTheSettingsFile) {
  const char* config = std::getenv("XDG_CONFIG_HOME");  // the test's own (tests/test_env.cpp)
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(ReplayFiles().Folder(), QString::fromUtf8(config) + "/Tarvelle/replays");
}

// A save that cannot be written whole (here a file size limit, which holds
// for root too, as a full disk would) keeps the replay kept before.
TEST(ReplayFilesTest, AFailedSaveLeavesTheReplayKeptBefore) {
  testing::TempDir dir("replays");
  ReplayFiles files(Q(dir.path()));
  ASSERT_EQ(files.Save("last", "replay 1\nkept\n"), "");
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string why = files.Save("last", std::string(5000, '#'));
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, handler);
  EXPECT_EQ(why.rfind("cannot write " + (fs::path(dir.path()) / "replays" / "last.replay").string(), 0), 0u) << why;
  EXPECT_EQ(files.Load("last"), "replay 1\nkept\n");
  EXPECT_EQ(FilesIn(fs::path(dir.path()) / "replays"), std::set<std::string>{"last.replay"});
}

// What a save killed before its rename left is removed by a later save
// once it is a minute old; a younger one may be another copy's save.
TEST(ReplayFilesTest, ASaveRemovesTheOldTemporaryFilesOfSavesCutShort) {
  testing::TempDir dir("replays");
  const fs::path folder = fs::path(dir.path()) / "replays";
  fs::create_directories(folder);
  for (const char* name : {"last.replay.AbCdEf", "best-b.replay.GhIjKl", "last.replay.MnOpQr", "notes.txt"}) {
    std::ofstream(folder / name) << "replay 1\n";
  }
  for (const char* name : {"last.replay.AbCdEf", "best-b.replay.GhIjKl", "notes.txt"}) {
    fs::last_write_time(folder / name, fs::file_time_type::clock::now() - std::chrono::minutes(2));
  }
  EXPECT_EQ(ReplayFiles(Q(dir.path())).Save("best-a", "replay 1\n"), "");
  EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"best-a.replay", "last.replay.MnOpQr", "notes.txt"}));
}

TEST(ReplayFilesTest, WithoutAFolderNothingIsKeptAndTheSaveSaysWhy) {
  testing::TempDir dir("replays");
  std::ofstream(fs::path(dir.path()) / "replays") << "a file where the folder would be";
  ReplayFiles blocked(Q(dir.path()));
  EXPECT_EQ(blocked.Save("last", "replay 1\n"),
            "cannot make the folder " + (fs::path(dir.path()) / "replays").string());
  EXPECT_EQ(blocked.Load("last"), std::nullopt);
  ReplayFiles nowhere{QString()};
  EXPECT_EQ(nowhere.Save("last", "replay 1\n"), "there is no settings folder to keep it in");
  EXPECT_EQ(nowhere.Load("last"), std::nullopt);
}

TEST(ReplayFilesTest, WhatIsNoReplayFileReadsAsNone) {
  testing::TempDir dir("replays");
  const fs::path folder = fs::path(dir.path()) / "replays";
  fs::create_directories(folder / "best-a.replay");
  std::ofstream(folder / "best-b.replay", std::ios::binary) << std::string(kMaxReplayBytes + 1, '#');
  ReplayFiles files(Q(dir.path()));
  EXPECT_EQ(files.Load("best-a"), std::nullopt);
  EXPECT_EQ(files.Load("best-b"), std::nullopt);
  EXPECT_NE(files.Save("best-a", "replay 1\n"), "");
}

}  // namespace
}  // namespace vorn
