// DeviceArrivals on Windows: WM_DEVICECHANGE, seen by a native event filter
// before Qt handles the message.
#include <windows.h>
// windows.h first: dbt.h needs its types.
#include <dbt.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include "desktop/qt/device_arrivals.h"

namespace vorn {

struct DeviceArrivals::System : QAbstractNativeEventFilter {
  explicit System(DeviceArrivals& arrivals) : owner(arrivals) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
    if (type != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_DEVICECHANGE) return false;
    switch (msg->wParam) {
      case DBT_DEVNODES_CHANGED:
      case DBT_DEVICEARRIVAL:
      case DBT_DEVICEREMOVECOMPLETE:
        if (owner.on_change) owner.on_change();
        break;
      default:
        break;
    }
    return false;
  }

  DeviceArrivals& owner;
};

DeviceArrivals::DeviceArrivals() : system_(std::make_unique<System>(*this)) {
  QCoreApplication::instance()->installNativeEventFilter(system_.get());
}

DeviceArrivals::~DeviceArrivals() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(system_.get());
}

}  // namespace vorn
