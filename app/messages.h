// The texts the program tells the player in its message boxes, one place
// for every front end.
#pragma once

#include <string>
#include <string_view>

#include "platform/desktop.h"

namespace vorn {

// PLAY with a sound mode whose sample set is missing (an "Error" box).
inline constexpr const char* kSoundMissingText = "Sound folder unproperly installed. Read instructions then reinstall.";
// The first PLAY of all (a box captioned with the application title).
inline constexpr const char* kFirstRunText =
    "This game lacks the instructions manual browser. If you own the actual one, please contact me!";

// A document of the menu at `path` could not be opened, for `result`'s
// reason (an "Error" box).
std::string CannotOpenText(std::string_view path, OpenResult result);

// Why a replay cannot be watched, for a box captioned with the application
// title: `why` is one line (replay/replay_file.h says what ReadReplay
// gives).
std::string CannotWatchText(std::string_view why);
// Why: it was recorded by a program of other rules, `program` its version.
std::string OtherRulesText(std::string_view program);
// No replay of `what` ("the last game") is kept.
std::string NoKeptReplayText(std::string_view what);

}  // namespace vorn
