#include "desktop/qt/precise_timer.h"

#include <algorithm>
#include <utility>

namespace vorn {

void SetUpPreciseTimer(QTimer& timer, QObject& context, std::function<void()> on_due) {
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &context, std::move(on_due));
}

void StartPreciseTimer(QTimer& timer, std::chrono::steady_clock::time_point deadline) {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  timer.start(std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(0)));
}

}  // namespace vorn
