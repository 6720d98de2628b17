#pragma once

#include "engine/java.h"

#include <filesystem>

// What stands for the app's Java side on a desktop.
namespace Quill::Desktop {

void DefineTools(Plinth::JavaClass& tools);
// With the system classes that the activity's methods take and answer.
void DefineActivity(Plinth::JavaObject& activity);
// Reports are files in "CrashReports" of the persistent folder, one for each key. They go nowhere else.
void DefineCrashService(Plinth::JavaObject& activity);

// The charge of the batteries that feed the machine, from 0 to 1; -1 when it has none.
float BatteryLevel(const std::filesystem::path& powerSupplies = "/sys/class/power_supply");
// The user's XDG pictures folder.
std::filesystem::path PicturesFolder();

} // namespace Quill::Desktop
