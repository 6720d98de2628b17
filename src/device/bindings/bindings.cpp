#include "device/bindings/bindings.h"

#include "core/bindings/bindings.h"
#include "device/app_side.h"

#include <utility>

namespace Quill::Device {

void BindDevice() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Core::BindCore();
    // Scripts may go to the Java side without passing through this folder.
    Device::AppSide::Prepare();
    BindDeviceUtilities();
    BindCrashReports();
    BindNotifications();
}

} // namespace Quill::Device
