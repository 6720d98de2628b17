#pragma once

#include "engine/graphics/blit.h"
#include "engine/graphics/material.h"

#include <cstddef>

namespace Plinth {

class Camera;
class RenderPass;

// A behaviour beside a camera through which the camera's picture passes on its way to the target: the camera draws
// into a texture, each running effect on its object turns that into the next one in the order they were added, and
// the last one is drawn over the target. An effect must write all of `destination`; it must not change the scene.
class ImageEffect {
public:
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

protected:
    ~ImageEffect() = default;
};

namespace Graphics {

// Whether cameras can pass their pictures through image effects here. Every device that draws pixels can; the null
// device passes them on too, so that headless runs take the same steps.
bool SupportsImageEffects();

// Render textures that are given back within the frame: a size asked for again takes a returned one. A size below 1
// is taken as 1, which is logged.
Ref<RenderTexture> GetTemporary(int width, int height, bool withDepth = false);
// Null is ignored, and so is a texture that is not out.
void ReleaseTemporary(RenderTexture* texture);
// Those that were taken and not given back.
std::size_t TemporariesInUse();

// Whether a running effect stands beside the camera.
bool HasImageEffects(const Camera& camera);
// Draws the camera into the pass through its running effects.
void DrawThroughEffects(Camera& camera, RenderPass& pass);

} // namespace Graphics
} // namespace Plinth
