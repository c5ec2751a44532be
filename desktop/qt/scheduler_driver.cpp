#include "desktop/qt/scheduler_driver.h"

#include <algorithm>

#ifdef __linux__
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace vorn {

SchedulerDriver::SchedulerDriver(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler) {
  start_ = std::chrono::steady_clock::now();
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  connect(&wake_, &QTimer::timeout, this, &SchedulerDriver::Sync);
#ifdef __linux__
  // steady_clock is CLOCK_MONOTONIC here, so its time points are deadlines
  // a monotonic timerfd understands.
  timer_fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (timer_fd_ >= 0) {
    notifier_ = std::make_unique<QSocketNotifier>(timer_fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &SchedulerDriver::OnTimerFd);
  }
#endif
  scheduler_.on_schedule_changed = [this] { Rearm(); };
  Rearm();
}

SchedulerDriver::~SchedulerDriver() {
  scheduler_.on_schedule_changed = nullptr;
  notifier_.reset();
#ifdef __linux__
  if (timer_fd_ >= 0) close(timer_fd_);
#endif
}

void SchedulerDriver::Sync() {
  scheduler_.CatchUp(Elapsed());
  Rearm();
}

void SchedulerDriver::OnTimerFd() {
#ifdef __linux__
  uint64_t expirations = 0;
  [[maybe_unused]] const ssize_t n = read(timer_fd_, &expirations, sizeof expirations);
#endif
  Sync();
}

void SchedulerDriver::Rearm() {
  Millis due = 0;
  const bool armed = scheduler_.NextDue(due);
#ifdef __linux__
  if (timer_fd_ >= 0) {
    // All zero disarms.
    itimerspec spec{};
    if (armed) {
      const int64_t deadline_ns =
          std::chrono::duration_cast<std::chrono::nanoseconds>(start_.time_since_epoch()).count() + due * 1'000'000;
      spec.it_value.tv_sec = time_t(deadline_ns / 1'000'000'000);
      spec.it_value.tv_nsec = long(deadline_ns % 1'000'000'000);
      if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0) spec.it_value.tv_nsec = 1;
    }
    timerfd_settime(timer_fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
    return;
  }
#endif
  if (!armed) {
    wake_.stop();
    return;
  }
  wake_.start(int(std::max<Millis>(0, due - Elapsed())));
}

}  // namespace vorn
