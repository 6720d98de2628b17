#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/shader_values.h"

namespace Plinth {

// Drawing into one target: the single road to the device, which a `DrawOrder` takes for cameras and for any user
// interface. Only the newest pass may be used.
class RenderPass {
public:
    // A run of a mesh's indices, and a texture in place of the material's main one.
    struct Part {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        Texture* texture = nullptr;
        // Of the material's shader.
        int pass = 0;
    };

    // What lit shaders are told, in the space that the draw's transform leads from.
    struct Lighting {
        Vector4 direction{0, 0, 1, 0};
        Vector4 color;
        Vector4 ambient{1, 1, 1, 1};
    };
    // For a lit or skinned draw: its light, and the joints' matrices, which are borrowed.
    struct Extras {
        Lighting lighting;
        std::span<const Matrix4> bones;
    };

    // Into the window.
    explicit RenderPass(PixelSize size);
    explicit RenderPass(RenderTexture& target);
    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;
    ~RenderPass();

    PixelSize Size() const { return m_Size; }
    // Makes this the newest pass again, after others have drawn elsewhere; what it holds is kept. Nothing happens
    // while it is the newest.
    void Resume();

    // Clears the depth, and the colour if one is given.
    void Clear(std::optional<Color> color) { m_Device.Clear(color); }

    // `transform` leads to clip space. Nothing is drawn if the mesh, the material, its shader or the main texture has
    // been destroyed. A block's values stand over the material's, which stand over the engine-wide ones.
    void Draw(Mesh& mesh, const Material& material, const Matrix4& transform, Part part,
              const std::optional<Clip>& clip = std::nullopt, const Extras* extras = nullptr,
              const PropertyBlock* block = nullptr);
    void Draw(Mesh& mesh, const Material& material, const Matrix4& transform) {
        Draw(mesh, material, transform, {0, mesh.Triangles().size()});
    }

private:
    ResourceId IdOf(Texture* texture) const;

    GraphicsDevice& m_Device;
    PixelSize m_Size;
    ResourceId m_Target = 0;
};

} // namespace Plinth
