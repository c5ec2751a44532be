// The WakeTimer of Linux: a timerfd set to the deadline in nanoseconds,
// watched by the event loop; a precise QTimer where no timerfd can be had.
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>

#include "desktop/qt/precise_timer.h"
#include "desktop/qt/wake_timer.h"

namespace vorn {

struct WakeTimer::System {
  int fd = -1;
  std::unique_ptr<QSocketNotifier> notifier;
  QTimer fallback;
};

WakeTimer::WakeTimer(std::function<void()> on_due, QObject* parent)
    : QObject(parent), on_due_(std::move(on_due)), system_(std::make_unique<System>()) {
  SetUpPreciseTimer(system_->fallback, *this, [this] { on_due_(); });
  // steady_clock is CLOCK_MONOTONIC here, so its time points are deadlines
  // a monotonic timerfd understands.
  system_->fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (system_->fd >= 0) {
    system_->notifier = std::make_unique<QSocketNotifier>(system_->fd, QSocketNotifier::Read);
    connect(system_->notifier.get(), &QSocketNotifier::activated, this, [this] {
      uint64_t expirations = 0;
      [[maybe_unused]] const ssize_t n = read(system_->fd, &expirations, sizeof expirations);
      on_due_();
    });
  }
}

WakeTimer::~WakeTimer() {
  system_->notifier.reset();
  if (system_->fd >= 0) close(system_->fd);
}

void WakeTimer::ArmAt(std::chrono::steady_clock::time_point deadline) {
  if (system_->fd < 0) {
    StartPreciseTimer(system_->fallback, deadline);
    return;
  }
  const int64_t deadline_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
  itimerspec spec{};
  spec.it_value.tv_sec = time_t(deadline_ns / 1'000'000'000);
  spec.it_value.tv_nsec = long(deadline_ns % 1'000'000'000);
  // All zero would disarm it.
  if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0) spec.it_value.tv_nsec = 1;
  timerfd_settime(system_->fd, TFD_TIMER_ABSTIME, &spec, nullptr);
}

void WakeTimer::Disarm() {
  if (system_->fd < 0) {
    system_->fallback.stop();
    return;
  }
  const itimerspec disarmed{};
  timerfd_settime(system_->fd, TFD_TIMER_ABSTIME, &disarmed, nullptr);
}

const char* WakeTimer::Kind() const { return system_->fd >= 0 ? "timerfd" : "QTimer"; }

}  // namespace vorn
