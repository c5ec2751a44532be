// QuitSignals: what the system sends to ask a program to end, delivered as
// calls from the Qt event loop, so that the program ends the way it chooses
// instead of where the request finds it. Each system has its own part.
//
// POSIX (quit_signals_posix.cpp): the signals SIGTERM, SIGINT and SIGHUP.
// While the object lives, those signals no longer end the process. Their
// handler only writes the signal's number into one end of a socket pair (a
// call that is safe in a signal handler; nothing of Qt runs there), and a
// QSocketNotifier on the other end calls `on_signal` from the event loop of
// the thread that installed it, once per signal, in the order they came. A
// signal that comes before the event loop runs waits there until it does. A
// signal ignored when the handlers are installed (SIGHUP under nohup, SIGINT
// for a shell's background command) stays ignored.
// A second SIGTERM or SIGINT (kForcingSignals) within the second-signal
// window (kSecondSignalWindow, 5 s, unless Install is given another) of the
// one before ends the process at once, from the handler itself, with status
// 128 + its number (_exit: nothing of the program runs any more, so a main
// thread that is stuck cannot hold it up; the settings store is only ever
// replaced whole, so it keeps what it held). The first keeps its ordinary
// way through the event loop. SIGHUP neither starts the window nor ends
// the process at once: a session that ends sends it and then SIGTERM, and
// the program gets its ordinary end.
//
// The destructor puts back what each signal had before; signals still
// waiting are dropped.
//
// Windows (quit_signals_windows.cpp): the console's Ctrl+C, Ctrl+Break and
// close, and the end of the session. The program attaches to the console of
// the process that started it, when there is one, so that Ctrl+C there
// reaches it (and what it reports is written there). A console event, which
// the system raises on a thread of its own, is handed to the event loop; for
// the console's close, where the system ends the process once the handler
// returns, the handler waits (up to kQuitWaitMs) until the call has run. The
// end of the session (WM_ENDSESSION) is delivered at once, from the event
// loop that received it, since the process ends when it has been handled.
// `on_signal` gets the console event's number (CTRL_C_EVENT and so on), and
// CTRL_LOGOFF_EVENT for the end of the session. As on POSIX, a second Ctrl+C
// or Ctrl+Break within the second-signal window of the one before ends the
// process at once from the console's handler thread (TerminateProcess), with
// the status Windows gives a program that Ctrl+C ends (STATUS_CONTROL_C_EXIT).
//
// The handlers are the process's own, so one instance at a time: Install()
// while another lives fails. Install after the QCoreApplication exists and
// before anything else that could want those signals.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/result.h"

#ifndef _WIN32
#include <array>
#include <csignal>
#endif

namespace vorn {

inline constexpr std::chrono::milliseconds kSecondSignalWindow{5000};

#ifndef _WIN32
inline constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGINT, SIGHUP};
inline constexpr std::array<int, 2> kForcingSignals = {SIGTERM, SIGINT};
#else
inline constexpr int kQuitWaitMs = 4000;
#endif

class QuitSignals {
 public:
  // Installs the handlers of kQuitSignals; on failure none is left installed
  // and the reason is returned. A `second_signal_window` of 0 never ends
  // the process at once.
  static Result<std::unique_ptr<QuitSignals>> Install(
      std::chrono::milliseconds second_signal_window = kSecondSignalWindow);
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  // Called with the signal's number; a signal that finds it empty is
  // dropped. Set it before the event loop runs.
  std::function<void(int)> on_signal;

 private:
  struct System;
  explicit QuitSignals(std::unique_ptr<System> system);
  void Deliver(int number);

  std::unique_ptr<System> system_;
};

}  // namespace vorn
