#include "tools/trace/traced_store.h"

#include <string>

namespace vorn::trace {

void TracedStore::WriteInteger(std::string_view name, int32_t value) {
  writer_.Line("store " + std::string(name) + "=" + std::to_string(value));
  inner_.WriteInteger(name, value);
}

}  // namespace vorn::trace
