#pragma once

#include "engine/behaviour.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace Plinth {

// Shows a mesh at its owner's place to the cameras that see the owner's layer.
class MeshRenderer final : public Behaviour {
public:
    // In the order in which they were enabled. One that died unseen reads as null.
    static std::span<const Handle<MeshRenderer>> Running() { return All(); }

    Ref<Mesh> mesh;
    // Null means the default material.
    Ref<Material> material;

private:
    static std::vector<Handle<MeshRenderer>>& All() {
        static auto& all = *new std::vector<Handle<MeshRenderer>>;
        return all;
    }

    void OnEnable() override { All().push_back(this); }
    void OnDisable() override { std::erase(All(), this); }
};

} // namespace Plinth
