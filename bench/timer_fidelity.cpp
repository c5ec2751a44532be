// Timer fidelity in the real Qt event loop: six timers of the program's
// Scheduler, driven by its SchedulerDriver, run at once at 1, 120, 170, 390,
// 800 and 1000 ms. Each event's lateness is the time its handler starts
// after the moment it was due (Start() + due ms). Runs until every timer has
// fired `--events N` times (200 by default: about 200 s, set by the 1000 ms
// timer), then prints a figure per interval: median, 99th percentile and
// worst lateness.
//   usage: bench_timers [--events N]
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/figure.h"
#include "bench/stats.h"
#include "desktop/qt/scheduler_driver.h"
#include "platform/ttimer.h"

namespace vorn::bench {
namespace {

constexpr int kIntervals[] = {1, 120, 170, 390, 800, 1000};

// One timer and the lateness of each of its events.
struct Probe {
  Probe(Scheduler& scheduler, int interval) : timer(scheduler, "Probe" + std::to_string(interval), interval) {}
  TTimer timer;
  Millis due = 0;  // when the next event is due, in virtual time
  std::vector<double> lateness_ms;
};

int Run(int events) {
  Scheduler scheduler;
  SchedulerClock clock(scheduler);
  SchedulerDriver driver(clock);
  std::vector<std::unique_ptr<Probe>> probes;
  for (int interval : kIntervals) probes.push_back(std::make_unique<Probe>(scheduler, interval));

  const auto all_done = [&] {
    for (const auto& p : probes) {
      if (int(p->lateness_ms.size()) < events) return false;
    }
    return true;
  };
  for (const auto& p : probes) {
    Probe* probe = p.get();
    probe->timer.OnTimer = [&, probe](TTimer& timer) {
      const auto now = std::chrono::steady_clock::now();
      const auto deadline = driver.Start() + std::chrono::milliseconds(probe->due);
      probe->lateness_ms.push_back(std::chrono::duration<double, std::milli>(now - deadline).count());
      probe->due = timer.Due();
      if (all_done()) QCoreApplication::exit(0);
    };
  }
  // As an input does: bring the clock up to date, then start the timers.
  driver.Sync();
  for (const auto& p : probes) {
    p->timer.SetEnabled(true);
    p->due = p->timer.Due();
  }
  std::printf("woken by: %s\n", driver.TimerKind());
  const int status = QApplication::exec();
  for (const auto& p : probes) p->timer.SetEnabled(false);

  for (const auto& p : probes) {
    const Summary s = Summarise(p->lateness_ms);
    PrintFigure(Figure{
        "timer " + std::to_string(p->timer.Interval()) + " ms: lateness over " + std::to_string(s.count) + " events",
        {{"median", s.median}, {"p99", s.p99}, {"worst", s.worst}},
        "ms",
        "median < 0.5 ms, p99 < 2 ms",
        s.median < 0.5 && s.p99 < 2.0});
  }
  return status;
}

}  // namespace
}  // namespace vorn::bench

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int events = 200;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--events") == 0 && i + 1 < argc) {
      events = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: bench_timers [--events N]\n");
      return 2;
    }
  }
  return vorn::bench::Run(events);
}
