// LockHolder: a forked copy of the test process that takes a lock file with
// QLockFile, as a copy of the program does for the length of a save, and
// holds it until released or killed: a lock of a live process, or (killed)
// one left by a process that ended.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QString>
#include <filesystem>

namespace vorn::testing {

class LockHolder {
 public:
  explicit LockHolder(const std::filesystem::path& lock_file) {
    int ready[2];
    int release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(release[1]);
      QLockFile lock(QString::fromStdString(lock_file.string()));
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
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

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

}  // namespace vorn::testing
