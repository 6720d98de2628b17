#pragma once

namespace Quill::Core {

// Declares the core, and the floors below it, to scripts.
void BindCore();

void BindCommonDefs();
void BindEvents();
void BindExtensions();
void BindGlobals();
void BindLog();
void BindScheduling();
void BindScriptHost();
void BindSwitches();
void BindUtility();
void BindValues();

} // namespace Quill::Core
