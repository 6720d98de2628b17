#pragma once

namespace Quill::App {

// Declares every class to scripts, and gives each floor what it needs of those above it. Calling it again does nothing.
void Wire();

} // namespace Quill::App
