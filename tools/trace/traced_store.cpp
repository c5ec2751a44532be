#include "tools/trace/traced_store.h"

#include <string>

namespace vorn::trace {

namespace {

std::string StoreLine(std::string_view name, int32_t value) {
  return "store " + std::string(name) + "=" + std::to_string(value);
}

}  // namespace

void TracedStore::WriteInteger(std::string_view name, int32_t value) {
  writer_.Line(StoreLine(name, value));
  inner_.WriteInteger(name, value);
}

RaisedInteger TracedStore::RaiseInteger(std::string_view name, int32_t value) {
  const RaisedInteger raised = inner_.RaiseInteger(name, value);
  if (raised.written) writer_.Line(StoreLine(name, value));
  return raised;
}

}  // namespace vorn::trace
