// StartSdlSubsystem: starts SDL subsystems (SDL_InitSubSystem flags) the
// way this program needs them: SDL installs no signal handlers, so SIGINT
// and SIGTERM keep what the program set for them (SDL's own would turn them
// into quit events that nobody reads). False when SDL does not start them;
// SDL_GetError then says why. Each start is undone by SDL_QuitSubSystem
// with the same flags (SDL counts the starts of each subsystem).
#pragma once

#include <cstdint>

namespace vorn {

bool StartSdlSubsystem(uint32_t flags);

}  // namespace vorn
