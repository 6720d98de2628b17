/*
 * Picks the light that shades the scene, the earliest enabled one that still exists, and packs it
 * for shaders.
 */
#include "engine/graphics/light.h"

#include "engine/scene_object.h"

namespace Plinth {

DirectionalLight* DirectionalLight::Main() {
    for (const Handle<DirectionalLight>& each : All()) {
        if (DirectionalLight* light = each.Get())
            return light;
    }
    return nullptr;
}

RenderPass::Lighting DirectionalLight::Lighting() const {
    const Vector3 way = Owner().Forward();
    const auto [red, green, blue, alpha] = color;
    const auto [r, g, b, a] = ambientColor;
    // Intensity scales the sun's colour alone, so at 0 the ambient colour still shows.
    return {{way.x, way.y, way.z, 0}, {red * intensity, green * intensity, blue * intensity, 1}, {r, g, b, 1}};
}

} // namespace Plinth
