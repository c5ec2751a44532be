// DeviceArrivals: tells when the system announces that devices were plugged
// in or out, where it announces them to programs with windows: on Windows
// the WM_DEVICECHANGE message every top-level window is sent
// (device_arrivals_windows.cpp). Elsewhere it never tells and Announces() is
// false (device_arrivals_none.cpp; on Linux the device folder is watched
// instead, FolderWatch). `on_change` runs from the event loop. Needs a
// QCoreApplication for as long as it lives.
#pragma once

#include <functional>
#include <memory>

namespace vorn {

class DeviceArrivals {
 public:
  DeviceArrivals();
  DeviceArrivals(const DeviceArrivals&) = delete;
  DeviceArrivals& operator=(const DeviceArrivals&) = delete;
  ~DeviceArrivals();

  bool Announces() const { return system_ != nullptr; }
  std::function<void()> on_change;

 private:
  struct System;
  std::unique_ptr<System> system_;
};

}  // namespace vorn
