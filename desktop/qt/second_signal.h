// SecondSignal: the second-signal rule of the quit signals (quit_signals.h)
// that both systems' handlers keep: a forcing signal (SIGTERM or SIGINT;
// Ctrl+C or Ctrl+Break) that comes within the window of the forcing signal
// before it is a second one, and the handler ends the process at once.
//
// Times and the window are in the ticks of whatever steady clock the
// handler reads (nanoseconds of CLOCK_MONOTONIC, milliseconds of
// GetTickCount64); a window of 0 makes no signal a second one. Start sets
// the window and forgets every signal before; IsSecond notes one. Both use
// lock-free atomics only, so IsSecond is safe in a signal handler and on the
// console's handler thread while Start runs on the main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

namespace vorn {

class SecondSignal {
 public:
  void Start(int64_t window) {
    window_ = window;
    last_ = kNever;
  }

  // Notes a forcing signal at `now`; true when the one before came less
  // than the window earlier.
  bool IsSecond(int64_t now) {
    const int64_t last = last_.exchange(now);
    return last != kNever && now - last < window_.load();
  }

 private:
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::min();
  static_assert(std::atomic<int64_t>::is_always_lock_free);

  std::atomic<int64_t> window_{0};
  std::atomic<int64_t> last_{kNever};
};

}  // namespace vorn
