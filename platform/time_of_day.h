// The local time of day, as the game reads it (hours, minutes, seconds and
// milliseconds), and the local date.
//
// One TimeOfDaySource serves the whole program. The desktop program uses the
// computer's local time; tests and headless tools use ManualTimeOfDay, which
// runs on with the scheduler's virtual clock from a value they set.
#pragma once

#include "platform/scheduler.h"

namespace vorn {

struct TimeOfDay {
  int hour = 0;         // 0..23
  int minute = 0;       // 0..59
  int second = 0;       // 0..59
  int millisecond = 0;  // 0..999
};

struct CalendarDate {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
};

inline constexpr Millis kDayMs = 24LL * 60 * 60 * 1000;

// The milliseconds since midnight of a time of day, and back (any number of
// milliseconds, negative ones too, taken modulo a day).
Millis MillisOfDay(const TimeOfDay& time);
TimeOfDay TimeOfDayAt(Millis ms);

class TimeOfDaySource {
 public:
  virtual ~TimeOfDaySource() = default;
  virtual TimeOfDay Now() const = 0;
  virtual CalendarDate Today() const = 0;
};

// The computer's local time (follows the time zone and clock changes).
class SystemTimeOfDay : public TimeOfDaySource {
 public:
  TimeOfDay Now() const override;
  CalendarDate Today() const override;
};

// A settable time of day: at virtual time t it reads the value last set plus
// the milliseconds since it was set, wrapping at midnight. Its date is the
// one set (it does not turn at midnight).
class ManualTimeOfDay : public TimeOfDaySource {
 public:
  explicit ManualTimeOfDay(const Scheduler& scheduler, TimeOfDay start = {12, 0, 0});
  void Set(TimeOfDay time);
  TimeOfDay Now() const override;
  void SetDate(CalendarDate date) { date_ = date; }
  CalendarDate Today() const override { return date_; }

 private:
  const Scheduler& scheduler_;
  Millis set_at_ = 0;
  Millis set_value_ms_ = 0;  // milliseconds since midnight when set
  CalendarDate date_;
};

}  // namespace vorn
