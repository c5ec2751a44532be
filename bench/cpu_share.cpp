#include "bench/cpu_share.h"

#include <QApplication>
#include <QTimer>
#include <chrono>

#include "bench/process_usage.h"

namespace vorn::bench {

CpuShares MeasureCpuShares(int seconds, int runs, const std::function<void()>& started,
                           const std::function<void(int)>& before_window) {
  CpuShares result;
  double cpu_at_start = 0;
  auto wall_at_start = std::chrono::steady_clock::now();
  const auto begin = [&] {
    if (before_window) before_window(int(result.shares.size()));
    cpu_at_start = CpuSeconds();
    wall_at_start = std::chrono::steady_clock::now();
  };
  QTimer windows;
  windows.setTimerType(Qt::PreciseTimer);
  windows.setInterval(seconds * 1000);
  QObject::connect(&windows, &QTimer::timeout, [&] {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_at_start).count();
    result.shares.push_back(100.0 * (CpuSeconds() - cpu_at_start) / wall);
    if (int(result.shares.size()) == runs) {
      QCoreApplication::exit(0);
      return;
    }
    begin();
  });
  QTimer::singleShot(2000, [&] {
    if (started) started();
    begin();
    windows.start();
  });
  result.status = QApplication::exec();
  return result;
}

}  // namespace vorn::bench
