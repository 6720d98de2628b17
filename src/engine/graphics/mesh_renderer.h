#pragma once

#include "engine/graphics/renderer.h"

namespace Plinth {

// Shows a mesh at its owner's place. A lit material's shader is given the scene's directional light.
class MeshRenderer final : public Renderer {
public:
    Ref<Mesh> mesh;

    std::optional<Bounds> WorldBounds() override;
    bool Prepare(RenderItem& item, const RenderPass::Lighting* lighting) override;
};

} // namespace Plinth
