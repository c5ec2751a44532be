// The WakeTimer of Windows: a waitable timer watched by the event loop
// (QWinEventNotifier). A high-resolution one (Windows 10 1803 and later)
// keeps to the deadline within a fraction of a millisecond; where the
// system has none, a plain one is used with the system's timer resolution
// raised to 1 ms (timeBeginPeriod) for as long as the object lives, as
// games do. Where no waitable timer can be had, a precise QTimer.
#include <windows.h>
// windows.h first: timeapi.h needs its types.
#include <timeapi.h>

#include <QTimer>
#include <QWinEventNotifier>
#include <algorithm>
#include <cstdint>

#include "desktop/qt/precise_timer.h"
#include "desktop/qt/wake_timer.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace vorn {

struct WakeTimer::System {
  HANDLE timer = nullptr;
  bool high_resolution = false;
  bool period_raised = false;
  std::unique_ptr<QWinEventNotifier> notifier;
  QTimer fallback;
};

WakeTimer::WakeTimer(std::function<void()> on_due, QObject* parent)
    : QObject(parent), on_due_(std::move(on_due)), system_(std::make_unique<System>()) {
  SetUpPreciseTimer(system_->fallback, *this, [this] { on_due_(); });
  system_->timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
  system_->high_resolution = system_->timer != nullptr;
  if (system_->timer == nullptr) system_->timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
  if (system_->timer != nullptr && !system_->high_resolution) {
    system_->period_raised = timeBeginPeriod(1) == TIMERR_NOERROR;
  }
  if (system_->timer == nullptr) {
    // The QTimer alone: it keeps to whole milliseconds only with the finer
    // period too.
    system_->period_raised = timeBeginPeriod(1) == TIMERR_NOERROR;
    return;
  }
  system_->notifier = std::make_unique<QWinEventNotifier>(system_->timer);
  connect(system_->notifier.get(), &QWinEventNotifier::activated, this, [this] { on_due_(); });
}

WakeTimer::~WakeTimer() {
  system_->notifier.reset();
  if (system_->timer != nullptr) {
    CancelWaitableTimer(system_->timer);
    CloseHandle(system_->timer);
  }
  if (system_->period_raised) timeEndPeriod(1);
}

void WakeTimer::ArmAt(std::chrono::steady_clock::time_point deadline) {
  if (system_->timer == nullptr) {
    StartPreciseTimer(system_->fallback, deadline);
    return;
  }
  const auto wait = deadline - std::chrono::steady_clock::now();
  // A negative due time is relative, in units of 100 ns; steady_clock is
  // the performance counter the timer itself keeps to.
  const int64_t units = std::chrono::ceil<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(wait).count();
  LARGE_INTEGER due;
  due.QuadPart = -std::max<int64_t>(units, 1);
  SetWaitableTimer(system_->timer, &due, 0, nullptr, nullptr, FALSE);
}

void WakeTimer::Disarm() {
  if (system_->timer == nullptr) {
    system_->fallback.stop();
    return;
  }
  CancelWaitableTimer(system_->timer);
}

const char* WakeTimer::Kind() const {
  if (system_->timer == nullptr) return "QTimer";
  return system_->high_resolution ? "high-resolution waitable timer" : "waitable timer at 1 ms";
}

}  // namespace vorn
