#include "desktop/main/sound_idle_close.h"

namespace vorn {

SoundIdleClose::SoundIdleClose(SdlSoundLibrary& library, std::chrono::milliseconds quiet)
    : library_(library), quiet_(quiet) {
  // Looked at a few times per stretch: a wake-up every few seconds costs
  // nothing next to the mixer's 86 a second while a device is open.
  check_.setInterval(quiet_ / 4);
  QObject::connect(&check_, &QTimer::timeout, &check_, [this] { Check(); });
  library_.on_device_open = [this] { check_.start(); };
  if (library_.DeviceOpen()) check_.start();
}

SoundIdleClose::~SoundIdleClose() { library_.on_device_open = nullptr; }

void SoundIdleClose::Check() {
  library_.CloseDeviceWhenSilentFor(quiet_);
  if (!library_.DeviceOpen()) check_.stop();
}

}  // namespace vorn
