// DeviceArrivals where the system announces nothing to programs' windows.
#include "desktop/qt/device_arrivals.h"

namespace vorn {

struct DeviceArrivals::System {};

DeviceArrivals::DeviceArrivals() = default;
DeviceArrivals::~DeviceArrivals() = default;

}  // namespace vorn
