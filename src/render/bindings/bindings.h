#pragma once

namespace Quill::Engine {

// Declares the figures and their animators, the cameras and scene behaviours, and the floors below them, to scripts
// and templates. Calling it again does nothing.
void BindRender();

void BindShaderCommands();
void BindPreDraw();

} // namespace Quill::Engine
