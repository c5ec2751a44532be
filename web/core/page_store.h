// PageStore: the settings store of the browser edition, kept by the page in
// the browser's localStorage.
//
// The rules are the store's own (settings_store.h): names without regard to
// letter case, integers as decimal text, the default for a missing or
// unreadable value. They are applied here, on a copy in memory that the page
// fills before start-up with what localStorage holds (Put) and keeps up to
// date with what other tabs of the page write there (Put again, so a reread
// sees them). Every write goes to that copy and at once to the page
// (PageEvents::StoreWritten), which writes localStorage before returning; a
// page that cannot write keeps the value for the run, as the copy does.
// A raise compares with the copy and writes in one step: the page runs on
// one thread, and the copy holds what other tabs wrote up to that moment.
#pragma once

#include <string>

#include "platform/settings_store.h"
#include "web/core/page_events.h"

namespace vorn {

class PageStore : public SettingsStore {
 public:
  PageStore(MemorySettingsStore& values, PageEvents& page) : values_(values), page_(page) {}

  int32_t ReadInteger(std::string_view name, int32_t default_value) override {
    return values_.ReadInteger(name, default_value);
  }
  int32_t RereadInteger(std::string_view name, int32_t default_value) override {
    return values_.ReadInteger(name, default_value);
  }
  void WriteInteger(std::string_view name, int32_t value) override;
  RaisedInteger RaiseInteger(std::string_view name, int32_t value) override;

 private:
  // The spelling the copy holds the name under when it is not `name`'s own:
  // the page removes that key as it writes.
  std::string OtherSpelling(std::string_view name) const;

  MemorySettingsStore& values_;
  PageEvents& page_;
};

}  // namespace vorn
