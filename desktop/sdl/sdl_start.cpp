#include "desktop/sdl/sdl_start.h"

#include <SDL.h>

namespace vorn {

bool StartSdlSubsystem(uint32_t flags) {
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  return SDL_InitSubSystem(flags) == 0;
}

}  // namespace vorn
