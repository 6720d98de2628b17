#pragma once

namespace Quill::Engine {

// Declares the core, and the floors below it, to scripts.
void BindCore();

void BindEvents();
void BindLog();
void BindScheduling();

} // namespace Quill::Engine
