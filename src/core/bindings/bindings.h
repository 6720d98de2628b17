#pragma once

namespace Quill::Engine {

// Declares the core, and the floors below it, to scripts.
void BindCore();

void BindEvents();
void BindGlobals();
void BindLog();
void BindScheduling();
void BindSwitches();
void BindValues();

} // namespace Quill::Engine
