#include "platform/settings_store.h"

#include <algorithm>
#include <limits>

namespace vorn {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool ParseStoredInteger(std::string_view text, int32_t& value) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  // The magnitude may reach 2^31 only for a negative value.
  const int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0);
  int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return false;
  }
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

RaisedInteger RaiseOver(std::optional<std::string_view> stored_text, int32_t value) {
  int32_t stored = 0;
  if (stored_text && ParseStoredInteger(*stored_text, stored) && stored >= value) return {stored, false};
  return {value, true};
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool NameLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

int32_t MemorySettingsStore::ReadInteger(std::string_view name, int32_t default_value) {
  std::string text;
  int32_t value = default_value;
  if (GetText(name, text) && ParseStoredInteger(text, value)) return value;
  return default_value;
}

void MemorySettingsStore::WriteInteger(std::string_view name, int32_t value) { PutText(name, std::to_string(value)); }

RaisedInteger MemorySettingsStore::RaiseInteger(std::string_view name, int32_t value) {
  std::string text;
  const bool held = GetText(name, text);
  const RaisedInteger raised = RaiseOver(held ? std::optional<std::string_view>(text) : std::nullopt, value);
  if (raised.written) WriteInteger(name, value);
  return raised;
}

void MemorySettingsStore::PutText(std::string_view name, std::string text) {
  // Erase first: assigning through an equal key would keep the old spelling.
  if (auto it = values_.find(name); it != values_.end()) values_.erase(it);
  values_.emplace(std::string(name), std::move(text));
}

bool MemorySettingsStore::GetText(std::string_view name, std::string& text) const {
  auto it = values_.find(name);
  if (it == values_.end()) return false;
  text = it->second;
  return true;
}

}  // namespace vorn
