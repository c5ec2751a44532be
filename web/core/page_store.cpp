#include "web/core/page_store.h"

namespace vorn {

void PageStore::WriteInteger(std::string_view name, int32_t value) {
  std::string replaced;
  const auto held = values_.Values().find(name);
  if (held != values_.Values().end() && held->first != name) replaced = held->first;
  values_.WriteInteger(name, value);
  page_.StoreWritten(name, std::to_string(value), replaced);
}

}  // namespace vorn
