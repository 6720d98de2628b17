#pragma once

namespace Quill::Render {

// Declares the figures and their animators, the cameras and scene behaviours, the shader-value cache and the pre-draw,
// and the floors below them, to scripts and templates. Calling it again does nothing.
void BindRender();

void BindClientObjects();
void BindRenderObject();
void BindModelTables();
void BindSceneBehaviours();
void BindShaderCommands();
void BindPreDraw();
void BindCameraFilters();
void BindEffectLight();
void BindImagePostEffects();
void BindUIEffects();
void BindCameraControl();

} // namespace Quill::Render

namespace Quill::Render {

void BindModelAnimators();

} // namespace Quill::Render
