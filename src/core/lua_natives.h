#pragma once

#include "script/machine.h"

namespace Quill::Core {

// Publishes the build flags and the native functions that the game's scripts expect among the globals.
void RegisterScriptGlobals(Script::Machine& machine);

} // namespace Quill::Core
