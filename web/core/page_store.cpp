#include "web/core/page_store.h"

namespace vorn {

std::string PageStore::OtherSpelling(std::string_view name) const {
  const auto held = values_.Values().find(name);
  if (held == values_.Values().end() || held->first == name) return {};
  return held->first;
}

void PageStore::WriteInteger(std::string_view name, int32_t value) {
  const std::string replaced = OtherSpelling(name);
  values_.WriteInteger(name, value);
  page_.StoreWritten(name, std::to_string(value), replaced);
}

RaisedInteger PageStore::RaiseInteger(std::string_view name, int32_t value) {
  const std::string replaced = OtherSpelling(name);
  const RaisedInteger raised = values_.RaiseInteger(name, value);
  if (raised.written) page_.StoreWritten(name, std::to_string(value), replaced);
  return raised;
}

}  // namespace vorn
