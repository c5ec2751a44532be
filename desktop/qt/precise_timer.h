// The precise single-shot QTimer each WakeTimer falls back on where the
// system's own timer cannot be had (and the only one where there is none):
// whole milliseconds, a deadline already past firing at the next turn of
// the loop.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace vorn {

// Makes `timer` single-shot and precise, calling `on_due` in `context`.
void SetUpPreciseTimer(QTimer& timer, QObject& context, std::function<void()> on_due);
// Starts it for `deadline`, rounded up to the next whole millisecond.
void StartPreciseTimer(QTimer& timer, std::chrono::steady_clock::time_point deadline);

}  // namespace vorn
