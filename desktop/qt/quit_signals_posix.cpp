// The quit signals of POSIX systems: SIGTERM, SIGINT and SIGHUP through a
// socket pair into the event loop, and a second SIGTERM or SIGINT soon after
// the first ending the process from the handler (quit_signals.h).
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "desktop/qt/quit_signals.h"
#include "desktop/qt/second_signal.h"

namespace vorn {

namespace {

// The write end of the living instance's pair; -1 while there is none.
std::atomic<int> g_write_end{-1};

// The second signal's rule, in nanoseconds of the monotonic clock.
SecondSignal g_second;

bool Forcing(int number) {
  return std::find(kForcingSignals.begin(), kForcingSignals.end(), number) != kForcingSignals.end();
}

void OnQuitSignal(int number) {
  const int saved_errno = errno;
  if (Forcing(number)) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // safe in a signal handler
    if (g_second.IsSecond(int64_t(now.tv_sec) * 1000000000 + now.tv_nsec)) _exit(128 + number);
  }
  const auto byte = static_cast<unsigned char>(number);
  // A full pair drops this one: plenty are waiting already.
  [[maybe_unused]] const ssize_t sent = send(g_write_end.load(), &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
  errno = saved_errno;
}

// `what` and the reason errno gives.
std::string Failure(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string SignalName(int number) { return std::to_string(number) + " (" + strsignal(number) + ")"; }

}  // namespace

struct QuitSignals::System {
  System(int read, int write) : read_end(read), write_end(write), notifier(read, QSocketNotifier::Read) {}
  ~System() {
    for (size_t i = 0; i < kQuitSignals.size(); ++i) {
      if (installed[i]) sigaction(kQuitSignals[i], &previous[i], nullptr);
    }
    g_write_end = -1;
    notifier.setEnabled(false);
    close(read_end);
    close(write_end);
  }

  int read_end;
  int write_end;
  std::array<struct sigaction, kQuitSignals.size()> previous{};
  std::array<bool, kQuitSignals.size()> installed{};
  QSocketNotifier notifier;
};

Result<std::unique_ptr<QuitSignals>> QuitSignals::Install(std::chrono::milliseconds second_signal_window) {
  using Installed = Result<std::unique_ptr<QuitSignals>>;
  if (g_write_end.load() != -1) return Installed::Fail("the quit signals are caught already");
  g_second.Start(std::chrono::duration_cast<std::chrono::nanoseconds>(second_signal_window).count());
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
    return Installed::Fail(Failure("cannot make the socket pair for the quit signals"));
  }
  // From here on the destructor undoes whatever was done.
  std::unique_ptr<QuitSignals> caught(new QuitSignals(std::make_unique<System>(pair[0], pair[1])));
  System& system = *caught->system_;
  g_write_end = pair[1];
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kQuitSignals.size(); ++i) {
    if (sigaction(kQuitSignals[i], nullptr, &system.previous[i]) != 0) {
      return Installed::Fail(Failure("cannot read the handling of signal " + SignalName(kQuitSignals[i])));
    }
    if (system.previous[i].sa_handler == SIG_IGN) continue;
    if (sigaction(kQuitSignals[i], &action, nullptr) != 0) {
      return Installed::Fail(Failure("cannot catch signal " + SignalName(kQuitSignals[i])));
    }
    system.installed[i] = true;
  }
  return Installed::Ok(std::move(caught));
}

QuitSignals::QuitSignals(std::unique_ptr<System> system) : system_(std::move(system)) {
  QObject::connect(&system_->notifier, &QSocketNotifier::activated, &system_->notifier, [this] {
    unsigned char numbers[16];
    ssize_t count = 0;
    while ((count = recv(system_->read_end, numbers, sizeof numbers, 0)) > 0) {
      for (ssize_t i = 0; i < count; ++i) Deliver(numbers[i]);
    }
  });
}

QuitSignals::~QuitSignals() = default;

void QuitSignals::Deliver(int number) {
  if (on_signal) on_signal(number);
}

}  // namespace vorn
