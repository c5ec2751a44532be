// ParseStoredInteger, which reads every value of the settings store, on any
// text: it must agree with a plain reference reading of the rule (blanks
// around, an optional sign, decimal digits, the signed 32-bit range), leave
// the value untouched when it says no, and read back what it would write.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace {

std::optional<int32_t> Reference(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const size_t digits = text.find_first_not_of('0');
  if (digits == std::string_view::npos) return 0;
  text.remove_prefix(digits);
  if (text.size() > 10) return std::nullopt;
  int64_t magnitude = 0;
  for (char c : text) magnitude = magnitude * 10 + (c - '0');
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return int32_t(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr int32_t kUntouched = 0x5A5A5A5A;
  int32_t value = kUntouched;
  const bool parsed = vorn::ParseStoredInteger(text, value);
  const std::optional<int32_t> expected = Reference(text);
  if (parsed != expected.has_value()) __builtin_trap();
  if (value != expected.value_or(kUntouched)) __builtin_trap();
  if (parsed) {
    int32_t again = 0;
    if (!vorn::ParseStoredInteger(std::to_string(value), again) || again != value) __builtin_trap();
  }
  return 0;
}
