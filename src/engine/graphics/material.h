#pragma once

#include "base/ordered_map.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"

namespace Plinth {

// A shader and the values of its uniforms. A change shows in the next frame, on everything that uses the material.
class Material final : public Asset {
public:
    Material() = default;
    explicit Material(Plinth::Shader& shader) : m_Shader(&shader) {}

    // For what has no material of its own.
    static const Material& Default();

    Plinth::Shader* Shader() const { return m_Shader.Get(); }
    // Null means the default shader.
    void SetShader(Plinth::Shader* shader);
    const std::string& ShaderName() const { return m_Shader->Name(); }
    // A name that `Shader::Find` does not know is logged, and gives the default shader.
    void SetShaderName(const std::string& name);

    // The shader's, until one is set.
    int RenderQueue() const { return m_Queue.value_or(m_Shader->RenderQueue()); }
    void SetRenderQueue(int queue) { m_Queue = queue; }

    // The shader's u_Texture, white where there is none, and its u_Color.
    Ref<Texture> mainTexture;
    Color color;
    // Its other uniforms, by name.
    Quill::OrderedMap<std::string, float> floats;
    Quill::OrderedMap<std::string, Vector4> vectors;
    Quill::OrderedMap<std::string, Ref<Texture>> textures;

private:
    Ref<Plinth::Shader> m_Shader = Plinth::Shader::Default();
    std::optional<int> m_Queue;
};

} // namespace Plinth
