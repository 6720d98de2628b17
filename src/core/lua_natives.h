#pragma once

#include "script/machine.h"

namespace Quill::Engine {

// Publishes the build flags and the native functions that the game's scripts expect among the globals.
void RegisterScriptGlobals(Script::Machine& machine);

} // namespace Quill::Engine
