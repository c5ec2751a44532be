#include "web/core/page_replay_store.h"

namespace vorn {

std::string PageReplayStore::Save(std::string_view name, std::string_view text) {
  if (!page_.ReplayWritten(name, text)) return "the page's storage refused it (it is full, or turned off)";
  Put(name, std::string(text));
  return "";
}

std::optional<std::string> PageReplayStore::Load(std::string_view name) {
  const auto found = texts_.find(name);
  if (found == texts_.end() || found->second.size() > kMaxReplayBytes) return std::nullopt;
  return found->second;
}

}  // namespace vorn
