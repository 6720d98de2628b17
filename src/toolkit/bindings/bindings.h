#pragma once

namespace Vellum {

// Declares the toolkit's classes to scripts and templates. Calling it again does nothing.
void BindToolkit();

void BindText();

} // namespace Vellum
