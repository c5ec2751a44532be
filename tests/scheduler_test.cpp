// Timer rules in virtual time: every figure is an exact millisecond.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/scheduler.h"
#include "platform/time_of_day.h"
#include "platform/ttimer.h"

namespace vorn {
namespace {

// Records "name@time" for every event.
class SchedulerTest : public ::testing::Test {
 protected:
  TTimer& Make(const std::string& name, int interval) {
    timers_.push_back(std::make_unique<TTimer>(scheduler_, name, interval));
    TTimer& t = *timers_.back();
    t.OnTimer = [this](TTimer& self) { fired_.push_back(self.Name() + "@" + std::to_string(scheduler_.Now())); };
    return t;
  }
  std::vector<std::string> Take() { return std::exchange(fired_, {}); }

  Scheduler scheduler_;
  std::vector<std::unique_ptr<TTimer>> timers_;
  std::vector<std::string> fired_;
};

using Events = std::vector<std::string>;

TEST_F(SchedulerTest, RepeatsEveryIntervalFromTheEnable) {
  TTimer& t = Make("t", 100);
  scheduler_.AdvanceTo(30);
  t.SetEnabled(true);
  scheduler_.AdvanceTo(129);
  EXPECT_EQ(Take(), Events{});
  scheduler_.AdvanceTo(350);
  EXPECT_EQ(Take(), (Events{"t@130", "t@230", "t@330"}));
}

TEST_F(SchedulerTest, NeverFiresInsideTheEnablingCall) {
  TTimer& t = Make("t", 1);
  t.SetEnabled(true);
  EXPECT_EQ(Take(), Events{});
  scheduler_.AdvanceTo(0);
  EXPECT_EQ(Take(), Events{});
  scheduler_.AdvanceTo(1);
  EXPECT_EQ(Take(), Events{"t@1"});
}

TEST_F(SchedulerTest, EnablingARunningTimerDoesNotDelayIt) {
  TTimer& t = Make("t", 100);
  t.SetEnabled(true);
  scheduler_.AdvanceTo(70);
  t.SetEnabled(true);
  scheduler_.AdvanceTo(200);
  EXPECT_EQ(Take(), (Events{"t@100", "t@200"}));
}

TEST_F(SchedulerTest, SameIntervalChangesNothingNewIntervalRestartsThePeriod) {
  TTimer& t = Make("t", 100);
  t.SetEnabled(true);
  scheduler_.AdvanceTo(60);
  t.SetInterval(100);
  scheduler_.AdvanceTo(100);
  EXPECT_EQ(Take(), Events{"t@100"});
  scheduler_.AdvanceTo(150);
  t.SetInterval(300);  // counted from 150
  scheduler_.AdvanceTo(800);
  EXPECT_EQ(Take(), (Events{"t@450", "t@750"}));
}

TEST_F(SchedulerTest, NewIntervalOnADisabledTimerArmsNothing) {
  TTimer& t = Make("t", 100);
  t.SetInterval(40);
  scheduler_.AdvanceTo(500);
  EXPECT_EQ(Take(), Events{});
  t.SetEnabled(true);
  scheduler_.AdvanceTo(540);
  EXPECT_EQ(Take(), Events{"t@540"});
}

TEST_F(SchedulerTest, DisableOrZeroIntervalDropsAnEventAlreadyDue) {
  TTimer& a = Make("a", 50);
  TTimer& b = Make("b", 50);
  TTimer& killer = Make("killer", 50);
  // killer's period starts first, so at 50 it fires first and stops the two
  // others although their events are due at that same moment.
  killer.SetEnabled(true);
  a.SetEnabled(true);
  b.SetEnabled(true);
  killer.OnTimer = [&](TTimer& self) {
    a.SetEnabled(false);
    b.SetInterval(0);
    self.SetEnabled(false);
  };
  scheduler_.AdvanceTo(1000);
  EXPECT_EQ(Take(), Events{});
}

TEST_F(SchedulerTest, TiesFireInTheOrderTheirPeriodsStarted) {
  TTimer& late = Make("late", 100);
  TTimer& early = Make("early", 200);
  early.SetEnabled(true);  // period starts at 0, due 200
  scheduler_.AdvanceTo(100);
  late.SetEnabled(true);  // period starts at 100, due 200
  scheduler_.AdvanceTo(200);
  EXPECT_EQ(Take(), (Events{"early@200", "late@200"}));
  // At 400 both are due again; early's period started at 200, late's at 300.
  scheduler_.AdvanceTo(400);
  EXPECT_EQ(Take(), (Events{"late@300", "early@400", "late@400"}));
}

TEST_F(SchedulerTest, HandlerRetimesItself) {
  TTimer& t = Make("t", 1);
  t.OnTimer = [&](TTimer& self) {
    fired_.push_back("t@" + std::to_string(scheduler_.Now()));
    self.SetInterval(1000);  // only the first event changes the period
  };
  scheduler_.AdvanceTo(10);
  t.SetEnabled(true);
  scheduler_.AdvanceTo(3011);
  EXPECT_EQ(Take(), (Events{"t@11", "t@1011", "t@2011", "t@3011"}));
}

TEST_F(SchedulerTest, OneMillisecondMeansRightAfterTheRunningHandler) {
  TTimer& first = Make("first", 500);
  TTimer& soon = Make("soon", 1);
  TTimer& same = Make("same", 501);
  first.SetEnabled(true);
  same.SetEnabled(true);
  first.OnTimer = [&](TTimer& self) {
    fired_.push_back("first@" + std::to_string(scheduler_.Now()));
    self.SetEnabled(false);
    soon.SetEnabled(true);
  };
  soon.OnTimer = [&](TTimer& self) {
    fired_.push_back("soon@" + std::to_string(scheduler_.Now()));
    self.SetEnabled(false);
  };
  scheduler_.AdvanceTo(600);
  // soon started at 500 and is due at 501 like `same`, whose period began
  // earlier (at 0), so `same` goes first.
  EXPECT_EQ(Take(), (Events{"first@500", "same@501", "soon@501"}));
}

TEST_F(SchedulerTest, InputsBeforeEventsDueAtTheSameMillisecond) {
  TTimer& t = Make("t", 100);
  t.SetEnabled(true);
  scheduler_.AdvanceBefore(100);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(scheduler_.Now(), 100);
  t.SetEnabled(false);  // the input at 100 stops it: its event is dropped
  scheduler_.AdvanceTo(1000);
  EXPECT_EQ(Take(), Events{});
}

TEST_F(SchedulerTest, CatchUpGivesOneEventNotABacklog) {
  TTimer& t = Make("t", 100);
  t.SetEnabled(true);
  scheduler_.CatchUp(350);  // three periods passed while the loop was busy
  EXPECT_EQ(Take(), Events{"t@350"});
  Millis due = 0;
  ASSERT_TRUE(scheduler_.NextDue(due));
  EXPECT_EQ(due, 400);  // the phase is kept
  scheduler_.CatchUp(400);
  EXPECT_EQ(Take(), Events{"t@400"});
}

TEST_F(SchedulerTest, HandlersNeverNest) {
  TTimer& a = Make("a", 10);
  a.SetEnabled(true);
  int depth = 0;
  int deepest = 0;
  a.OnTimer = [&](TTimer&) {
    ++depth;
    deepest = std::max(deepest, depth);
    scheduler_.AdvanceTo(scheduler_.Now() + 100);  // ignored inside a handler
    --depth;
  };
  scheduler_.AdvanceTo(50);
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(scheduler_.Now(), 50);
}

TEST_F(SchedulerTest, ScheduleChangesOutsideAdvanceWakeTheDriver) {
  int wakes = 0;
  scheduler_.on_schedule_changed = [&] { ++wakes; };
  TTimer& t = Make("t", 100);
  t.SetEnabled(true);
  t.SetEnabled(true);
  t.SetInterval(50);
  t.SetEnabled(false);
  EXPECT_EQ(wakes, 3);
  t.SetEnabled(true);
  t.OnTimer = [](TTimer& self) { self.SetInterval(70); };
  wakes = 0;
  scheduler_.AdvanceTo(50);  // changes made by handlers need no wake-up
  EXPECT_EQ(wakes, 0);
}

TEST(ManualTimeOfDayTest, RunsOnWithVirtualTimeAndWrapsAtMidnight) {
  Scheduler scheduler;
  ManualTimeOfDay clock(scheduler, {23, 59, 58});
  scheduler.AdvanceTo(1999);
  EXPECT_EQ(clock.Now().second, 59);
  scheduler.AdvanceTo(2000);
  const TimeOfDay t = clock.Now();
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.minute, 0);
  EXPECT_EQ(t.second, 0);
  clock.Set({9, 7, 30});
  scheduler.AdvanceTo(2000 + 29'999);
  EXPECT_EQ(clock.Now().minute, 7);
  EXPECT_EQ(clock.Now().second, 59);
}

TEST(ManualTimeOfDayTest, ReadsRightAtTheFarthestVirtualTime) {
  Scheduler scheduler;
  ManualTimeOfDay clock(scheduler, {23, 59, 58});
  // 2^63 - 1 ms is a whole number of days and 07:12:55.807.
  scheduler.AdvanceTo(INT64_MAX);
  const TimeOfDay t = clock.Now();
  EXPECT_EQ(t.hour, 7);
  EXPECT_EQ(t.minute, 12);
  EXPECT_EQ(t.second, 53);
}

TEST_F(SchedulerTest, ANewIntervalAlsoMovesTheTimerBehindTiesStartedBeforeIt) {
  TTimer& b = Make("b", 100);
  TTimer& a = Make("a", 100);
  b.SetEnabled(true);  // b's period starts before a's, both due at 100
  a.SetEnabled(true);
  scheduler_.AdvanceTo(50);
  b.SetInterval(50);  // b's period now starts at 50, still due at 100
  scheduler_.AdvanceTo(100);
  EXPECT_EQ(Take(), (Events{"a@100", "b@100"}));
}

TEST_F(SchedulerTest, OneMillisecondStartedByAnInputComesAfterTheEventsDueThen) {
  TTimer& due = Make("due", 100);
  TTimer& soon = Make("soon", 1);
  due.SetEnabled(true);
  scheduler_.AdvanceBefore(100);
  soon.SetEnabled(true);  // an input at 100, handled before due's event
  scheduler_.AdvanceTo(101);
  EXPECT_EQ(Take(), (Events{"due@100", "soon@101"}));
}

// A small game of three timers: "a" every 100 ms, "b" alternating 70 and
// 30 ms, and "c" started by each of b's events for one 1 ms event; "a" and
// "b" tie at 100 and 200. Inputs: pause at `pause_at` (before the events
// due then) and resume at `resume_at`, when pause_at >= 0.
Events PlayWithPause(Millis pause_at, Millis resume_at, Millis end) {
  Scheduler scheduler;
  Events fired;
  TTimer a(scheduler, "a", 100);
  TTimer b(scheduler, "b", 70);
  TTimer c(scheduler, "c", 1);
  const auto record = [&](TTimer& t) { fired.push_back(t.Name() + "@" + std::to_string(scheduler.Now())); };
  a.OnTimer = record;
  b.OnTimer = [&](TTimer& t) {
    record(t);
    t.SetInterval(t.Interval() == 70 ? 30 : 70);
    c.SetEnabled(true);
  };
  c.OnTimer = [&](TTimer& t) {
    record(t);
    t.SetEnabled(false);
  };
  b.SetEnabled(true);
  a.SetEnabled(true);
  if (pause_at >= 0) {
    scheduler.AdvanceBefore(pause_at);
    scheduler.Pause();
    scheduler.AdvanceBefore(resume_at);
    scheduler.Resume();
  }
  scheduler.AdvanceTo(end);
  return fired;
}

// "name@time" with the time moved by `shift` when it is `from` or later.
Events Shifted(const Events& events, Millis from, Millis shift) {
  Events out;
  for (const std::string& e : events) {
    const size_t at = e.find('@');
    const Millis time = std::stoll(e.substr(at + 1));
    out.push_back(e.substr(0, at + 1) + std::to_string(time >= from ? time + shift : time));
  }
  return out;
}

TEST(SchedulerPauseTest, APausedRunIsTheUnpausedRunShiftedByThePause) {
  const Millis end = 1000;
  const Events unpaused = PlayWithPause(-1, -1, end);
  ASSERT_GT(unpaused.size(), 20u);
  struct Case {
    Millis pause_at;
    Millis resume_at;
  };
  // Mid-period; at a millisecond where "a" and "b" are both due (they
  // fire after the resume, in their order); right after a 1 ms start.
  for (const Case& c : {Case{130, 475}, Case{200, 1234}, Case{71, 72}, Case{500, 500}}) {
    SCOPED_TRACE(std::to_string(c.pause_at) + " to " + std::to_string(c.resume_at));
    const Millis shift = c.resume_at - c.pause_at;
    EXPECT_EQ(PlayWithPause(c.pause_at, c.resume_at, end + shift), Shifted(unpaused, c.pause_at, shift));
  }
}

class CountingObserver : public Scheduler::Observer {
 public:
  void TimerEnabledChanged(const TTimer&) override { ++changes; }
  void TimerIntervalChanged(const TTimer&) override { ++changes; }
  int changes = 0;
};

TEST_F(SchedulerTest, NothingFiresOrIsDueWhilePausedAndTheTimersAreNotTold) {
  CountingObserver observer;
  scheduler_.SetObserver(&observer);
  int wakes = 0;
  scheduler_.on_schedule_changed = [&] { ++wakes; };
  Make("t", 100).SetEnabled(true);
  observer.changes = 0;
  wakes = 0;
  scheduler_.AdvanceTo(40);
  scheduler_.Pause();
  scheduler_.Pause();
  EXPECT_TRUE(scheduler_.Paused());
  Millis due = 0;
  EXPECT_FALSE(scheduler_.NextDue(due));
  scheduler_.CatchUp(5000);
  scheduler_.AdvanceTo(9000);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(scheduler_.Now(), 9000);
  scheduler_.Resume();
  scheduler_.Resume();
  EXPECT_FALSE(scheduler_.Paused());
  ASSERT_TRUE(scheduler_.NextDue(due));
  EXPECT_EQ(due, 9060);
  EXPECT_EQ(wakes, 2);  // the driver re-arms at the pause and at the resume
  EXPECT_EQ(observer.changes, 0);
  scheduler_.AdvanceTo(9160);
  EXPECT_EQ(Take(), (Events{"t@9060", "t@9160"}));
}

TEST_F(SchedulerTest, APeriodStartedWhilePausedCountsFromTheResume) {
  TTimer& started = Make("started", 50);
  TTimer& retimed = Make("retimed", 100);
  TTimer& stopped = Make("stopped", 100);
  retimed.SetEnabled(true);
  stopped.SetEnabled(true);
  scheduler_.AdvanceTo(80);
  scheduler_.Pause();
  scheduler_.AdvanceTo(150);
  started.SetEnabled(true);
  retimed.SetInterval(30);
  stopped.SetEnabled(false);
  scheduler_.AdvanceTo(400);
  scheduler_.Resume();
  scheduler_.AdvanceTo(460);
  EXPECT_EQ(Take(), (Events{"retimed@430", "started@450", "retimed@460"}));
}

}  // namespace
}  // namespace vorn
