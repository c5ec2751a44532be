// The WakeTimer of systems without a timer of their own here: a precise
// single-shot QTimer.
#include <QTimer>
#include <algorithm>

#include "desktop/qt/wake_timer.h"

namespace vorn {

struct WakeTimer::System {
  QTimer timer;
};

WakeTimer::WakeTimer(std::function<void()> on_due, QObject* parent)
    : QObject(parent), on_due_(std::move(on_due)), system_(std::make_unique<System>()) {
  system_->timer.setSingleShot(true);
  system_->timer.setTimerType(Qt::PreciseTimer);
  connect(&system_->timer, &QTimer::timeout, this, [this] { on_due_(); });
}

WakeTimer::~WakeTimer() = default;

void WakeTimer::ArmAt(std::chrono::steady_clock::time_point deadline) {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  system_->timer.start(std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(0)));
}

void WakeTimer::Disarm() { system_->timer.stop(); }

const char* WakeTimer::Kind() const { return "QTimer"; }

}  // namespace vorn
