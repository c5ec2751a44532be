// SoundIdleClose: closes the SDL sound library's audio device after a
// stretch of silence, looked at a few times per stretch from the Qt event
// loop (SdlSoundLibrary::CloseDeviceWhenSilentFor).
//
// The check runs only while a device is open: it is armed each time the
// library opens one (at PLAY, or when a cue opens it again after a silence)
// and disarms itself once the device is closed, for silence or with the
// library. So a program with no device open, as with "(no sound)" or after a
// close for silence, is never woken by it. The object takes the library's
// `on_device_open` and gives it up again when destroyed; the library must
// outlive it.
#pragma once

#include <QTimer>
#include <chrono>

#include "desktop/sdl/sdl_sound_library.h"

namespace vorn {

class SoundIdleClose {
 public:
  SoundIdleClose(SdlSoundLibrary& library, std::chrono::milliseconds quiet);
  SoundIdleClose(const SoundIdleClose&) = delete;
  SoundIdleClose& operator=(const SoundIdleClose&) = delete;
  ~SoundIdleClose();

  // Whether the check is armed (a device is open, or was at the last check).
  bool Armed() const { return check_.isActive(); }

 private:
  void Check();

  SdlSoundLibrary& library_;
  std::chrono::milliseconds quiet_;
  QTimer check_;
};

}  // namespace vorn
