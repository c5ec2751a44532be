#include "desktop/sdl/sdl_gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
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
  std::error_code failed;
  // A link that leads nowhere is there, and cannot be read.
  if (std::filesystem::symlink_status(FilePath(path), failed).type() == std::filesystem::file_type::not_found) {
    return Result<int>::Ok(0);
  }
  Result<Bytes> bytes = ReadFileBytes(path, kMaxMappingBytes);
  if (!bytes.ok()) return Result<int>::Fail("the controller mappings: " + bytes.error());
  mappings_ = ControllerMappings(std::move(bytes).value());
  int added = 0;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) added += AddMappingsFor(index);
  return Result<int>::Ok(added);
}

int SdlGamepad::AddMappingsFor(int index) {
  const SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(index);
  ControllerMappings::Guid bytes;
  std::copy(std::begin(guid.data), std::end(guid.data), bytes.begin());
  const std::string lines = mappings_.Take(bytes);
  if (lines.empty()) return 0;
  return std::max(0, SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(lines.data(), int(lines.size())), 1));
}

void SdlGamepad::Pump() {
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) Handle(event);
}

void SdlGamepad::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
      // SDL has told whether it is a controller before the user's lines
      // were there: with them it may be one now.
      AddMappingsFor(event.jdevice.which);
      if (SDL_IsGameController(event.jdevice.which)) TakeDevice(event.jdevice.which);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Before it is opened: the user's lines come before SDL's own.
      AddMappingsFor(event.cdevice.which);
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
