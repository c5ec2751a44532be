// SdlGamepad: the game controller the player plays with, through SDL2's
// game-controller layer: any controller SDL has a mapping for (its own
// database, or the user's mappings read with AddMappingsFromFile), plugged
// in before the start or at any moment after.
//
// The first controller connected plays; the others are ignored until it is
// unplugged, when the first of them still connected takes its place. Pump()
// hands on what SDL has seen since the last call, in order: each button of
// the playing controller going down or up (on_button), with its two
// analogue triggers counted as buttons (down past half their travel, up
// again below a quarter, so that a trigger resting near the middle does not
// chatter), and the playing controller's unplugging (on_lost, after the
// releases SDL gives for the buttons it held). Pump() is the only call that
// looks for controllers: the caller runs it whenever the devices may have
// changed and, while Connected(), often enough for the buttons (SDL has
// nothing to wait on; see desktop/main/pad_driver.h). Every other SDL event is
// dropped.
//
// Open starts SDL's game-controller subsystem (desktop/sdl/sdl_start.h)
// and fails, with SDL's reason, when it does not start; the program then
// plays without a controller. One instance at a time; the destructor closes
// the controller and stops the subsystem. Callbacks run inside Pump() and
// must not destroy the object.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "desktop/sdl/controller_mappings.h"
#include "platform/pad_button.h"
#include "platform/result.h"

struct _SDL_GameController;
union SDL_Event;

namespace vorn {

class SdlGamepad {
 public:
  static Result<std::unique_ptr<SdlGamepad>> Open();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;
  ~SdlGamepad();

  // Reads the controller mappings of `path` (SDL's gamecontrollerdb.txt
  // format) and hands SDL's own loader, which skips every line it cannot
  // read or for another platform and keeps the others, the lines of each
  // controller as it connects: now for those connected, in Pump() for those
  // plugged in later (ControllerMappings: SDL is never given the whole file,
  // which would cost it the square of its lines). Gives how many mappings
  // SDL took for the controllers connected now: 0 when nothing is there; a
  // failure naming the path when it is no regular file, larger than
  // kMaxMappingBytes or cannot be read (platform/file_bytes.h), and then
  // SDL's own mappings stay alone. Read them before the first Pump(), so
  // that a controller connected at the start is opened with them. A file
  // read again replaces the one before.
  Result<int> AddMappingsFromFile(const std::string& path);

  void Pump();
  // Whether a controller plays.
  bool Connected() const { return controller_ != nullptr; }

  std::function<void(PadButton button, bool down)> on_button;
  std::function<void()> on_lost;

 private:
  SdlGamepad() = default;
  void Handle(const SDL_Event& event);
  // Hands SDL the user's lines for the joystick of SDL's device `index`;
  // gives how many SDL took.
  int AddMappingsFor(int index);
  // Opens the controller of SDL's device `index` when none plays.
  void TakeDevice(int index);
  // Opens the first connected controller there is, if any.
  void TakeFirstConnected();
  void Trigger(PadButton button, int value, bool& down);
  void Tell(PadButton button, bool down);

  ControllerMappings mappings_;  // the user's lines not yet handed to SDL
  _SDL_GameController* controller_ = nullptr;
  int instance_ = -1;  // the playing controller's SDL instance id
  bool left_trigger_down_ = false;
  bool right_trigger_down_ = false;
};

}  // namespace vorn
