// PageReplayStore: the replay store of the browser edition (platform/
// replay_store.h), kept by the page in the browser's localStorage beside its
// settings (web/page/store.js).
//
// As the settings store does (page_store.h), it keeps a copy in memory that
// the page fills before start-up with the replays localStorage holds (Put)
// and keeps up to date with what other tabs of the page write there (Put
// again); Load reads that copy, and gives nothing for a text larger than
// any replay (kMaxReplayBytes: the page hands over one byte more). A save goes to the page at once
// (PageEvents::ReplayWritten), which writes localStorage before returning:
// one setItem, which either stores the whole text or, when it fails (the
// storage is full, or turned off), leaves the text held before. Only a
// text the page kept replaces the copy's, so the copy is what the storage
// holds, and a failed save says why in one line.
#pragma once

#include <map>
#include <string>

#include "platform/replay_store.h"
#include "web/core/page_events.h"

namespace vorn {

class PageReplayStore : public ReplayStore {
 public:
  explicit PageReplayStore(PageEvents& page) : page_(page) {}

  // The page's storage holds `text` under `name`.
  void Put(std::string_view name, std::string text) { texts_[std::string(name)] = std::move(text); }

  std::string Save(std::string_view name, std::string_view text) override;
  std::optional<std::string> Load(std::string_view name) override;

 private:
  PageEvents& page_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace vorn
