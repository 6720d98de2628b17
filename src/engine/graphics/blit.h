#pragma once

#include "engine/graphics/material.h"

namespace Plinth::Graphics {

// Draws `source` over the whole of `target` through the material, with `source` as its main texture: every pass of
// its shader in turn for a pass below 0, else that one pass, the number reaching the shader as u_Pass (and, with
// several passes, as the preprocessor's PASS, so that each pass is a program of its own). Without a material the pixels
// are copied as they are. What the target held is replaced where the shader writes, whatever its blending; its depth is
// cleared. A pass past those that the shader declares is drawn by its first program, which tells it by u_Pass alone.
void Blit(Texture& source, RenderTexture& target, const Material* material = nullptr, int pass = -1);

} // namespace Plinth::Graphics
