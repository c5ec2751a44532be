// Recording survives kill -9 at the game over: a tests/replay_writer
// process, playing games one after another and keeping each replay in its
// settings folder, killed just as it hands a replay to its files, leaves
// each replay's file whole, one it handed over; what the save cut short
// left beside it (QSaveFile's temporary file) is whole too, and the next
// copy's save a minute later removes it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "replay/replay_file.h"
#include "tests/temp_dir.h"

extern char** environ;

namespace vorn {
namespace {

namespace fs = std::filesystem;

// One replay_writer with its own settings folder; its output read line by line.
class Writer {
 public:
  Writer(const std::string& config, const char* games) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return;
    std::vector<std::string> variables;
    for (char** v = environ; *v != nullptr; ++v) {
      if (std::string(*v).rfind("XDG_CONFIG_HOME=", 0) != 0) variables.emplace_back(*v);
    }
    variables.push_back("XDG_CONFIG_HOME=" + config);
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const char* argv[] = {VORN_REPLAY_WRITER, games, nullptr};
    if (posix_spawn(&pid_, VORN_REPLAY_WRITER, &actions, nullptr, const_cast<char**>(argv), envp.data()) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output_ = out[0];
  }
  ~Writer() {
    Kill();
    if (output_ >= 0) close(output_);
  }
  bool Running() const { return pid_ > 0; }

  // Waits for its end; its exit status (-1: it did not exit).
  int Finish() {
    int status = 0;
    const bool exited = waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status);
    pid_ = -1;
    return exited ? WEXITSTATUS(status) : -1;
  }

  // The next line; empty at the end of its output.
  std::string ReadLine() {
    std::string line;
    char c = 0;
    while (read(output_, &c, 1) == 1 && c != '\n') line.push_back(c);
    return line;
  }

  // kill -9, then waits for its end; true when the signal ended it.
  bool Kill() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    const bool killed = waitpid(pid_, &status, 0) == pid_ && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    pid_ = -1;
    return killed;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ReplayKillTest, AKillWhileAReplayIsKeptLeavesOnlyWholeReplaysItHandedOver) {
  constexpr int kRounds = 24;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    testing::TempDir config("replay-kill");
    Writer writer(config.path(), "100000");
    ASSERT_TRUE(writer.Running());
    // Killed as it hands over its first to fourth replay, at once or up to
    // half a millisecond later (a save, synced to the disk, takes longer):
    // before the file is written, while it is, or just after.
    const int handing = 1 + round % 4;
    std::set<size_t> handed;
    bool kept_one = false;
    for (int seen = 0; seen < handing;) {
      const std::string line = writer.ReadLine();
      ASSERT_FALSE(line.empty()) << "the writer ended";
      if (line.rfind("saving ", 0) == 0) {
        handed.insert(std::stoull(line.substr(7)));
        ++seen;
      } else {
        ASSERT_EQ(line, "saved");
        kept_one = true;
      }
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(100 * (round % 6));
    while (std::chrono::steady_clock::now() < until) {
    }
    ASSERT_TRUE(writer.Kill());
    // It may have handed over more before the kill reached it: what it said
    // before its end is still in its output.
    for (std::string line = writer.ReadLine(); !line.empty(); line = writer.ReadLine()) {
      if (line.rfind("saving ", 0) == 0) handed.insert(std::stoull(line.substr(7)));
      if (line == "saved") kept_one = true;
    }

    const fs::path folder = fs::path(config.path()) / "Tarvelle" / "replays";
    std::error_code failed;
    for (const char* name : {"last.replay", "best-a.replay"}) {
      if (!fs::exists(folder / name)) {
        EXPECT_FALSE(kept_one && std::string(name) == "last.replay");
        continue;
      }
      const std::string text = FileText(folder / name);
      const Result<Script> replay = ReadReplay(text);
      EXPECT_TRUE(replay.ok()) << name << ": " << replay.error();
      EXPECT_EQ(handed.count(std::hash<std::string_view>{}(text)), 1u) << name << " is no replay it handed over";
    }
    // A minute later the next copy keeps a replay of its own and clears up.
    for (const auto& entry : fs::directory_iterator(folder, failed)) {
      const std::string name = entry.path().filename().string();
      if (name == "last.replay" || name == "best-a.replay") continue;
      EXPECT_TRUE(ReadReplay(FileText(entry.path())).ok()) << "a part of a replay: " << name;
      fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) - std::chrono::minutes(2), failed);
    }
    Writer next(config.path(), "1");
    EXPECT_EQ(next.Finish(), 0);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder, failed)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names.count("last.replay"), 1u);
    for (const std::string& name : names) {
      EXPECT_TRUE(name == "last.replay" || name == "best-a.replay") << "left in replays/: " << name;
    }
  }
}

}  // namespace
}  // namespace vorn
