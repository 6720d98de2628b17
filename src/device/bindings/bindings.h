#pragma once

namespace Quill::Device {

// Declares the device's classes to scripts, and the floors below. Calling it again does nothing.
void BindDevice();

void BindDeviceUtilities();
void BindCrashReports();
void BindNotifications();

} // namespace Quill::Device
