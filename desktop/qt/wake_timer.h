// WakeTimer: calls `on_due` from the Qt event loop once the monotonic clock
// (std::chrono::steady_clock) has reached a deadline, as close after it as
// the system allows.
//
// Each system has its own part behind this one interface:
//   Linux    a timerfd set to the deadline in nanoseconds, watched by the
//            event loop (wake_timer_linux.cpp);
//   Windows  a high-resolution waitable timer watched by the event loop, or
//            where the system has none, a plain waitable timer with the
//            system's timer resolution raised to 1 ms while the object lives
//            (wake_timer_windows.cpp);
//   others   a precise single-shot QTimer, whole milliseconds
//            (wake_timer_qt.cpp).
// Where the system's own timer cannot be had, the QTimer is used there too.
// Arming again replaces the deadline; a deadline already past fires at the
// next turn of the loop. `on_due` never runs from within ArmAt or Disarm; a
// wake-up already on its way in the event loop when the timer is re-armed or
// disarmed may still come, so its user must bear a call when nothing is due.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

namespace vorn {

// A QObject only to be the context of its own connections.
class WakeTimer : public QObject {
 public:
  explicit WakeTimer(std::function<void()> on_due, QObject* parent = nullptr);
  ~WakeTimer() override;

  void ArmAt(std::chrono::steady_clock::time_point deadline);
  void Disarm();
  // Which of the parts above runs ("timerfd", "high-resolution waitable
  // timer", "waitable timer at 1 ms", "QTimer"), for the benchmarks'
  // reports.
  const char* Kind() const;

 private:
  struct System;
  std::function<void()> on_due_;
  std::unique_ptr<System> system_;
};

}  // namespace vorn
