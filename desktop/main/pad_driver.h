// PadDriver: the game controller played into the main window's logic from
// the Qt event loop.
//
// SDL gives the controller nothing to wait on, so it is pumped
// (SdlGamepad::Pump): at once whenever a device is plugged in or out (the
// device folder changes, FolderWatch, or the system announces it,
// DeviceArrivals), then every kPadPollInterval for
// `settle` more, since the system may announce a new device a moment after
// its file appears (SDL itself, without udev, looks every 3 s), and every
// kPadPollInterval for as long as a controller is connected. With no
// controller connected and no device plugged in or out nothing wakes the
// program. Where neither the folder can be watched nor the system announces
// devices, the controller is looked for every kPadLookInterval instead.
// Each button, and the controller's unplugging, runs `before_input` (the
// scheduler catches up) and then goes to TForm1 (PadButtonDown,
// PadButtonUp, PadLost). The driver owns the controller; the main window's
// logic must outlive it. Controllers connected before the start are taken
// by the construction's first pump.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "app/Unit1.h"
#include "desktop/qt/device_arrivals.h"
#include "desktop/qt/folder_watch.h"
#include "desktop/sdl/sdl_gamepad.h"

namespace vorn {

inline constexpr std::chrono::milliseconds kPadPollInterval{16};  // about the display's rate
inline constexpr std::chrono::milliseconds kPadLookInterval{1000};
inline constexpr std::chrono::milliseconds kPadSettle{4000};
inline constexpr const char* kDeviceFolder = "/dev/input";
// The user's own controller mappings, in the settings folder.
inline constexpr const char* kMappingFile = "gamecontrollerdb.txt";

class PadDriver : public QObject {
  Q_OBJECT

 public:
  PadDriver(TForm1& form, std::unique_ptr<SdlGamepad> pad, std::function<void()> before_input,
            const QString& device_folder = QString::fromLatin1(kDeviceFolder),
            std::chrono::milliseconds settle = kPadSettle);

  // Hands on what the controller did, then decides whether to look again.
  void Pump();
  // Whether a timer pumps the controller now.
  bool Polling() const { return poll_.isActive(); }
  SdlGamepad& Pad() { return *pad_; }

 private:
  void DevicesChanged();

  TForm1& form_;
  std::unique_ptr<SdlGamepad> pad_;
  std::function<void()> before_input_;
  FolderWatch watch_;
  DeviceArrivals arrivals_;
  QTimer poll_;
  std::chrono::milliseconds settle_;
  std::chrono::steady_clock::time_point settle_until_{};
};

// Opens SDL's game-controller layer with the user's own mappings
// (kMappingFile in UserSettingsFolder(), when there) and drives it into
// `form`. A mapping file that cannot be read is reported and the
// controller plays with SDL's own mappings; when SDL cannot open its
// game-controller layer that is reported and the result is null (the
// program plays without a controller).
std::unique_ptr<PadDriver> StartPad(TForm1& form, std::function<void()> before_input);

}  // namespace vorn
