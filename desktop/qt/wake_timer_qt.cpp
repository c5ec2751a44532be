// The WakeTimer of systems without a timer of their own here: a precise
// single-shot QTimer.
#include <QTimer>

#include "desktop/qt/precise_timer.h"
#include "desktop/qt/wake_timer.h"

namespace vorn {

struct WakeTimer::System {
  QTimer timer;
};

WakeTimer::WakeTimer(std::function<void()> on_due, QObject* parent)
    : QObject(parent), on_due_(std::move(on_due)), system_(std::make_unique<System>()) {
  SetUpPreciseTimer(system_->timer, *this, [this] { on_due_(); });
}

WakeTimer::~WakeTimer() = default;

void WakeTimer::ArmAt(std::chrono::steady_clock::time_point deadline) { StartPreciseTimer(system_->timer, deadline); }

void WakeTimer::Disarm() { system_->timer.stop(); }

const char* WakeTimer::Kind() const { return "QTimer"; }

}  // namespace vorn
