#include "platform/time_of_day.h"

#include <ctime>

namespace vorn {

namespace {
constexpr Millis kDayMs = 24LL * 60 * 60 * 1000;
}

TimeOfDay SystemTimeOfDay::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The thread-safe local time: POSIX and Windows name it differently.
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec};
}

ManualTimeOfDay::ManualTimeOfDay(const Scheduler& scheduler, TimeOfDay start) : scheduler_(scheduler) { Set(start); }

void ManualTimeOfDay::Set(TimeOfDay time) {
  set_at_ = scheduler_.Now();
  set_value_ms_ = ((Millis(time.hour) * 60 + time.minute) * 60 + time.second) * 1000;
}

TimeOfDay ManualTimeOfDay::Now() const {
  // The days that passed dropped first: no sum can overflow, however far
  // the virtual clock has run.
  const Millis ms = (set_value_ms_ + (scheduler_.Now() - set_at_) % kDayMs) % kDayMs;
  const Millis seconds = ms / 1000;
  return TimeOfDay{int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60)};
}

}  // namespace vorn
