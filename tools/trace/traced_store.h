// TracedStore: a settings store that traces every write as
// "store NAME=VALUE", with the name as the caller spelled it, and passes
// reads, rereads, writes and raises on to the store it wraps (which must
// outlive it). Reads are not traced: only what is written shows, so a raise
// that keeps the stored best leaves no line.
#pragma once

#include "platform/settings_store.h"
#include "tools/trace/trace_writer.h"

namespace vorn::trace {

class TracedStore : public SettingsStore {
 public:
  TracedStore(SettingsStore& inner, TraceWriter& writer) : inner_(inner), writer_(writer) {}

  int32_t ReadInteger(std::string_view name, int32_t default_value) override {
    return inner_.ReadInteger(name, default_value);
  }
  int32_t RereadInteger(std::string_view name, int32_t default_value) override {
    return inner_.RereadInteger(name, default_value);
  }
  void WriteInteger(std::string_view name, int32_t value) override;
  RaisedInteger RaiseInteger(std::string_view name, int32_t value) override;

 private:
  SettingsStore& inner_;
  TraceWriter& writer_;
};

}  // namespace vorn::trace
