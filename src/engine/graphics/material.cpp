/*
 * Resolves a material's shader so that a null or unknown one becomes the default.
 */
#include "engine/graphics/material.h"

#include "engine/log.h"

#include <fmt/core.h>

namespace Plinth {

const Material& Material::Default() {
    static Material& material = *new Material;
    // The shared material is never destroyed, but its shader can be; it then goes back to the
    // default before it is handed out.
    if (!material.m_Shader->IsAlive())
        material.SetShader(nullptr);
    return material;
}

void Material::SetShader(Plinth::Shader* shader) {
    m_Shader = shader ? shader : Shader::Default();
}

void Material::SetShaderName(const std::string& name) {
    const Ref<Plinth::Shader> shader = Shader::Find(name);
    if (!shader)
        Log::Error(fmt::format("No open bundle has the shader \"{}\"", name));
    SetShader(shader.Get());
}

} // namespace Plinth
