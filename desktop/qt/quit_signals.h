// QuitSignals: the signals that ask a program to end (SIGTERM, SIGINT,
// SIGHUP) delivered as calls from the Qt event loop, so that the program ends
// the way it chooses instead of where the signal finds it.
//
// While the object lives, those signals no longer end the process. Their
// handler only writes the signal's number into one end of a socket pair (a
// call that is safe in a signal handler; nothing of Qt runs there), and a
// QSocketNotifier on the other end calls `on_signal` from the event loop of
// the thread that installed it, once per signal, in the order they came. A
// signal that comes before the event loop runs waits there until it does. A
// signal ignored when the handlers are installed (SIGHUP under nohup, SIGINT
// for a shell's background command) stays ignored.
//
// The handlers are the process's own, so one instance at a time: Install()
// while another lives fails. Install after the QCoreApplication exists and
// before anything else that could want those signals. The destructor puts
// back what each signal had before; signals still waiting are dropped.
#pragma once

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

#include "platform/result.h"

namespace vorn {

inline constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGINT, SIGHUP};

class QuitSignals {
 public:
  // Installs the handlers of kQuitSignals; on failure none is left installed
  // and the reason is returned.
  static Result<std::unique_ptr<QuitSignals>> Install();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  // Called with the signal's number; a signal that finds it empty is
  // dropped. Set it before the event loop runs.
  std::function<void(int)> on_signal;

 private:
  QuitSignals(int read_end, int write_end);
  void Deliver();

  int read_end_;
  int write_end_;
  std::array<struct sigaction, kQuitSignals.size()> previous_{};
  std::array<bool, kQuitSignals.size()> installed_{};
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace vorn
