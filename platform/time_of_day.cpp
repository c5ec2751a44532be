#include "platform/time_of_day.h"

#include <chrono>
#include <ctime>

namespace vorn {

namespace {

// The local time of the computer's clock now, and its milliseconds.
std::tm LocalNow(int& millisecond) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto since_second = now - std::chrono::system_clock::from_time_t(seconds);
  millisecond = int(std::chrono::duration_cast<std::chrono::milliseconds>(since_second).count());
  // A clock that rounds to_time_t up gives a negative remainder.
  if (millisecond < 0 || millisecond > 999) millisecond = 0;
  std::tm local{};
  // The thread-safe local time: POSIX and Windows name it differently.
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  return local;
}

}  // namespace

Millis MillisOfDay(const TimeOfDay& time) {
  return ((Millis(time.hour) * 60 + time.minute) * 60 + time.second) * 1000 + time.millisecond;
}

TimeOfDay TimeOfDayAt(Millis ms) {
  ms %= kDayMs;
  if (ms < 0) ms += kDayMs;
  const Millis seconds = ms / 1000;
  return TimeOfDay{int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60), int(ms % 1000)};
}

TimeOfDay SystemTimeOfDay::Now() const {
  int millisecond = 0;
  const std::tm local = LocalNow(millisecond);
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, millisecond};
}

CalendarDate SystemTimeOfDay::Today() const {
  int millisecond = 0;
  const std::tm local = LocalNow(millisecond);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

ManualTimeOfDay::ManualTimeOfDay(const Scheduler& scheduler, TimeOfDay start) : scheduler_(scheduler) { Set(start); }

void ManualTimeOfDay::Set(TimeOfDay time) {
  set_at_ = scheduler_.Now();
  set_value_ms_ = MillisOfDay(time);
}

TimeOfDay ManualTimeOfDay::Now() const {
  // The days that passed dropped first: no sum can overflow, however far
  // the virtual clock has run.
  return TimeOfDayAt(set_value_ms_ + (scheduler_.Now() - set_at_) % kDayMs);
}

}  // namespace vorn
