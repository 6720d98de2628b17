#pragma once

namespace Quill::Engine {

// Declares the figures, cameras and scene behaviours, and the floors below them, to scripts. Calling it again does
// nothing.
void BindRender();

void BindClientObjects();
void BindRenderObject();
void BindModelTables();
void BindSceneBehaviours();

} // namespace Quill::Engine
