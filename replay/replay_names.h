// The names the main window keeps its replays under in the replay store
// (platform/replay_store.h): the one place that spells them.
#pragma once

#include <string_view>

namespace vorn::replay_name {

// The last game played to its game over.
inline constexpr std::string_view kLast = "last";
// The game that made the best score of Game A, of Game B.
inline constexpr std::string_view kBestA = "best-a";
inline constexpr std::string_view kBestB = "best-b";

}  // namespace vorn::replay_name
