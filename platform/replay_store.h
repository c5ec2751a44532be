// ReplayStore: where the program keeps its replays (docs/replays.md): whole
// texts, each under a name of letters, digits and '-' (the names the main
// window keeps are in replay/replay_names.h).
//
// Save keeps a text whole or not at all: a save cut short, by a failure or
// by the program being killed, leaves the text kept before under that name
// as it was, and never a part of the new one. The front end implements it
// (the desktop: files in the settings folder, desktop/qt/replay_files.h);
// a headless run keeps its replays in memory (MemoryReplayStore).
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// No replay is larger: a whole day of play is a few megabytes. A store
// gives nothing for a larger text it holds.
inline constexpr size_t kMaxReplayBytes = size_t(16) << 20;

// A replay as a file is named NAME and this: the desktop's kept replays
// (last.replay), a replay the page saves.
inline constexpr const char* kReplayFileSuffix = ".replay";

class ReplayStore {
 public:
  virtual ~ReplayStore() = default;
  // Keeps `text` under `name`, replacing what was kept there. Returns an
  // empty string when it is kept, else one line saying why it is not.
  virtual std::string Save(std::string_view name, std::string_view text) = 0;
  // The text kept under `name`; nothing when none is, or it cannot be read.
  virtual std::optional<std::string> Load(std::string_view name) = 0;
};

// Replays kept in memory, for tests and headless runs. A store told to fail
// (failing) keeps nothing new and says so.
class MemoryReplayStore : public ReplayStore {
 public:
  std::string Save(std::string_view name, std::string_view text) override {
    if (failing) return "the store is told to fail";
    texts[std::string(name)] = std::string(text);
    return "";
  }
  std::optional<std::string> Load(std::string_view name) override {
    const auto found = texts.find(std::string(name));
    if (found == texts.end()) return std::nullopt;
    return found->second;
  }

  std::map<std::string, std::string> texts;
  bool failing = false;
};

}  // namespace vorn
