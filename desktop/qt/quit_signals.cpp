#include "desktop/qt/quit_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace vorn {

namespace {

// The write end of the living instance's pair; -1 while there is none.
std::atomic<int> g_write_end{-1};

void OnQuitSignal(int number) {
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(number);
  // A full pair drops this one: plenty are waiting already.
  [[maybe_unused]] const ssize_t sent = send(g_write_end.load(), &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
  errno = saved_errno;
}

// `what` and the reason errno gives.
std::string Failure(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string SignalName(int number) { return std::to_string(number) + " (" + strsignal(number) + ")"; }

}  // namespace

Result<std::unique_ptr<QuitSignals>> QuitSignals::Install() {
  using Installed = Result<std::unique_ptr<QuitSignals>>;
  if (g_write_end.load() != -1) return Installed::Fail("the quit signals are caught already");
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
    return Installed::Fail(Failure("cannot make the socket pair for the quit signals"));
  }
  // From here on the destructor undoes whatever was done.
  std::unique_ptr<QuitSignals> caught(new QuitSignals(pair[0], pair[1]));
  g_write_end = pair[1];
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kQuitSignals.size(); ++i) {
    if (sigaction(kQuitSignals[i], nullptr, &caught->previous_[i]) != 0) {
      return Installed::Fail(Failure("cannot read the handling of signal " + SignalName(kQuitSignals[i])));
    }
    if (caught->previous_[i].sa_handler == SIG_IGN) continue;
    if (sigaction(kQuitSignals[i], &action, nullptr) != 0) {
      return Installed::Fail(Failure("cannot catch signal " + SignalName(kQuitSignals[i])));
    }
    caught->installed_[i] = true;
  }
  return Installed::Ok(std::move(caught));
}

QuitSignals::QuitSignals(int read_end, int write_end)
    : read_end_(read_end),
      write_end_(write_end),
      notifier_(std::make_unique<QSocketNotifier>(read_end, QSocketNotifier::Read)) {
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Deliver(); });
}

QuitSignals::~QuitSignals() {
  for (size_t i = 0; i < kQuitSignals.size(); ++i) {
    if (installed_[i]) sigaction(kQuitSignals[i], &previous_[i], nullptr);
  }
  g_write_end = -1;
  notifier_.reset();
  close(read_end_);
  close(write_end_);
}

void QuitSignals::Deliver() {
  unsigned char numbers[16];
  ssize_t count = 0;
  while ((count = recv(read_end_, numbers, sizeof numbers, 0)) > 0) {
    for (ssize_t i = 0; i < count; ++i) {
      if (on_signal) on_signal(numbers[i]);
    }
  }
}

}  // namespace vorn
