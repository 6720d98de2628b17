#pragma once

#include "engine/behaviour.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_pass.h"

#include <optional>

namespace Plinth {

// What one renderer draws this frame: a mesh, its place in the world and, when lit, what the lit shaders need.
struct RenderItem {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    // To the world from the space of the mesh, or of the joints' matrices where it is skinned.
    Matrix4 localToWorld;
    const RenderPass::Extras* extras = nullptr;
    const PropertyBlock* block = nullptr;
};

// Shows something at its owner's place to the cameras that see the owner's layer. The shadow flags say what the
// scene asks of it; the directional light draws no shadows, so they change no pixel.
class Renderer : public Behaviour {
public:
    // In the order in which they were enabled. One that died unseen reads as null.
    static std::span<const Handle<Renderer>> Running() { return All(); }

    // Null means the default material.
    Ref<Material> material;
    // The material of each part of the mesh. Meshes here have one part, drawn with the first; the others are kept.
    std::vector<Ref<Material>> SharedMaterials() const;
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    // Values over the material's for this renderer alone; null for none.
    Ref<PropertyBlock> propertyBlock;
    bool castShadows = true;
    bool receiveShadows = true;

    // Where it draws in the world; none when it draws nothing.
    virtual std::optional<Bounds> WorldBounds() = 0;
    // What a camera draws of it now, with `lighting` given in the world; false when there is nothing to draw. What
    // it borrows stays as it is until the renderer is prepared again.
    virtual bool Prepare(RenderItem& item, const RenderPass::Lighting* lighting) = 0;

protected:
    const Material& MaterialOrDefault() const { return material ? *material : Material::Default(); }
    // The world's lighting in the space of the mesh, kept for the draw.
    const RenderPass::Extras* LitIn(const Matrix4& localToWorld, const RenderPass::Lighting* lighting,
                                    std::span<const Matrix4> bones = {});

    void OnEnable() override { All().push_back(this); }
    void OnDisable() override { std::erase(All(), this); }

private:
    static std::vector<Handle<Renderer>>& All() {
        static auto& all = *new std::vector<Handle<Renderer>>;
        return all;
    }

    RenderPass::Extras m_Extras;
    std::vector<Ref<Material>> m_OtherMaterials;
};

} // namespace Plinth
