#pragma once

#include "engine/behaviour.h"
#include "engine/graphics/render_pass.h"

namespace Plinth {

// Sunlight: parallel rays along its owner's +Z, which lit materials take with the light that comes from everywhere.
// The first one that runs lights the scene; without one, lit materials show their colours as they are.
class DirectionalLight final : public Behaviour {
public:
    static DirectionalLight* Main();

    Color color;
    float intensity = 1;
    // What a face turned away from the light still gets.
    Color ambientColor{0.35F, 0.35F, 0.4F, 1};

    // In the world.
    RenderPass::Lighting Lighting() const;

private:
    static std::vector<Handle<DirectionalLight>>& All() {
        static auto& all = *new std::vector<Handle<DirectionalLight>>;
        return all;
    }

    void OnEnable() override { All().push_back(this); }
    void OnDisable() override { std::erase(All(), this); }
};

} // namespace Plinth
