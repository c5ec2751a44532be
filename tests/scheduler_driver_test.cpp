// The scheduler driven by the real Qt event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <vector>

#include "desktop/qt/scheduler_driver.h"
#include "platform/ttimer.h"

namespace vorn {
namespace {

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "scheduler_driver_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

TEST(SchedulerDriverTest, EventsComeFromTheLoopAtOrAfterTheirDueTime) {
  App();
  Scheduler scheduler;
  SchedulerClock clock(scheduler);
  SchedulerDriver driver(clock);
  TTimer fast(scheduler, "fast", 3);
  TTimer once(scheduler, "once", 1);
  std::vector<Millis> fast_events;  // when each event came
  std::vector<Millis> next_due;     // when the one after it was due
  fast.OnTimer = [&](TTimer& self) {
    fast_events.push_back(scheduler.Now());
    next_due.push_back(self.Due());
    if (fast_events.size() == 5) QCoreApplication::exit(0);
  };
  int once_events = 0;
  once.OnTimer = [&](TTimer& self) {
    ++once_events;
    self.SetEnabled(false);
  };
  // Enabled from outside any handler: the driver must wake up for them.
  driver.Sync();
  fast.SetEnabled(true);
  once.SetEnabled(true);
  QTimer guard;
  guard.singleShot(5000, [] { QCoreApplication::exit(1); });
  ASSERT_EQ(QCoreApplication::exec(), 0) << "the loop never delivered the events";
  EXPECT_EQ(once_events, 1);
  ASSERT_EQ(fast_events.size(), 5u);
  EXPECT_GE(fast_events[0], 3);
  for (size_t i = 1; i < fast_events.size(); ++i) {
    EXPECT_GE(fast_events[i], next_due[i - 1]) << "no event fires before it is due";
    EXPECT_EQ((next_due[i] - next_due[i - 1]) % 3, 0) << "periods keep their phase";
    EXPECT_GT(next_due[i], fast_events[i]) << "one event however late, no backlog";
  }
}

}  // namespace
}  // namespace vorn
