// The nine interval timers of the main window, each with its start interval.
//
// All are disabled at start. Their handlers are attached once, by the main
// window, and never changed. BloccaTimers (in Game) stops all but TimerClock.
#pragma once

#include "platform/ttimer.h"

namespace vorn {

struct GameTimers {
  explicit GameTimers(Scheduler& scheduler)
      : TimerClock(scheduler, "TimerClock", 1),
        TimerShip(scheduler, "TimerShip", 100),
        TimerEnemy(scheduler, "TimerEnemy", 1),
        TimerPoint(scheduler, "TimerPoint", 120),
        TimerMissLong(scheduler, "TimerMissLong", 1),
        TimerMissShort(scheduler, "TimerMissShort", 1),
        TimerMostraMiss(scheduler, "TimerMostraMiss", 1),
        TimerOver(scheduler, "TimerOver", 300000),
        TimerChance(scheduler, "TimerChance", 350) {}

  TTimer TimerClock;       // the time of day between games
  TTimer TimerShip;        // the hen's blink
  TTimer TimerEnemy;       // the enemy advance
  TTimer TimerPoint;       // counts the point of a catch
  TTimer TimerMissLong;    // miss sequence while the hen is shown
  TTimer TimerMissShort;   // miss sequence while the hen is hidden
  TTimer TimerMostraMiss;  // shows and blinks the miss marks
  TTimer TimerOver;        // back to the clock after a game over
  TTimer TimerChance;      // the bonus sequence
};

}  // namespace vorn
