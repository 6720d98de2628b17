#pragma once

#include "engine/graphics/texture.h"
#include "engine/graphics/view.h"

namespace Plinth {

enum class ClearMode { ColorAndDepth, Depth, Nothing };

// Submits the mesh renderers of its layers, each at its material's queue, looking along its owner's +Z.
class Camera final : public View {
public:
    Camera() : View(0) {}

    RenderTexture* TargetTexture() const override { return m_Target.Get(); }
    void SetTargetTexture(RenderTexture* target) { m_Target = target; }

    // Draws into the target texture now, enabled or not. Raises when there is none.
    void Render();
    void Submit(DrawOrder& order) override;

    ClearMode clearMode = ClearMode::ColorAndDepth;
    Color backgroundColor{0, 0, 0, 1};
    // Bit n stands for layer n.
    int layerMask = -1;
    bool orthographic = false;
    // Half the height of what an orthographic camera sees.
    float orthographicSize = 5;
    // From bottom to top.
    float fieldOfView = 60;
    float nearPlane = 0.3F;
    float farPlane = 1000;

private:
    Matrix4 Projection(PixelSize size) const;

    Ref<RenderTexture> m_Target;
};

} // namespace Plinth
