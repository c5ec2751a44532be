#include "desktop/sdl/sdl_gamepad.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "desktop/sdl/sdl_start.h"
#include "platform/file_bytes.h"

namespace vorn {

namespace {

constexpr Uint32 kSubsystem = SDL_INIT_GAMECONTROLLER;

// PadButton numbers SDL's buttons in SDL's own order, up to the D-pad.
static_assert(int(PadButton::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(int(PadButton::Guide) == SDL_CONTROLLER_BUTTON_GUIDE);
static_assert(int(PadButton::DpRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
constexpr int kSdlButtons = int(PadButton::DpRight) + 1;

}  // namespace

Result<std::unique_ptr<SdlGamepad>> SdlGamepad::Open() {
  if (!StartSdlSubsystem(kSubsystem)) {
    return Result<std::unique_ptr<SdlGamepad>>::Fail(std::string("no game controllers: ") + SDL_GetError());
  }
  return Result<std::unique_ptr<SdlGamepad>>::Ok(std::unique_ptr<SdlGamepad>(new SdlGamepad));
}

SdlGamepad::~SdlGamepad() {
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  SDL_QuitSubSystem(kSubsystem);
}

Result<int> SdlGamepad::AddMappingsFromFile(const std::string& path) {
  const std::string cannot = "cannot read the controller mappings in " + path + ": ";
  std::error_code failed;
  if (!std::filesystem::exists(FilePath(path), failed)) return Result<int>::Ok(0);
  // SDL would take the size of whatever it opens for the length of a file.
  if (!std::filesystem::is_regular_file(FilePath(path), failed)) return Result<int>::Fail(cannot + "not a file");
  const int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
  if (added < 0) return Result<int>::Fail(cannot + SDL_GetError());
  return Result<int>::Ok(added);
}

void SdlGamepad::Pump() {
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) Handle(event);
}

void SdlGamepad::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      TakeDevice(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (event.cdevice.which != instance_) break;
      SDL_GameControllerClose(controller_);
      controller_ = nullptr;
      instance_ = -1;
      left_trigger_down_ = false;
      right_trigger_down_ = false;
      if (on_lost) on_lost();
      TakeFirstConnected();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.which != instance_ || event.cbutton.button >= kSdlButtons) break;
      Tell(PadButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.which != instance_) break;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        Trigger(PadButton::LeftTrigger, event.caxis.value, left_trigger_down_);
      } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        Trigger(PadButton::RightTrigger, event.caxis.value, right_trigger_down_);
      }
      break;
    default:
      break;
  }
}

void SdlGamepad::TakeDevice(int index) {
  if (controller_ != nullptr) return;
  controller_ = SDL_GameControllerOpen(index);
  if (controller_ == nullptr) return;
  instance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
}

void SdlGamepad::TakeFirstConnected() {
  for (int index = 0; index < SDL_NumJoysticks() && controller_ == nullptr; ++index) {
    if (SDL_IsGameController(index)) TakeDevice(index);
  }
}

void SdlGamepad::Trigger(PadButton button, int value, bool& down) {
  const bool now = TriggerDown(down, double(value) / SDL_JOYSTICK_AXIS_MAX);
  if (now == down) return;
  down = now;
  Tell(button, now);
}

void SdlGamepad::Tell(PadButton button, bool down) {
  if (on_button) on_button(button, down);
}

}  // namespace vorn
