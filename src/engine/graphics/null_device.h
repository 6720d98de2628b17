#pragma once

#include "engine/graphics/graphics_device.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Plinth {

// A device that draws nothing, counts what it is asked for, and keeps the calls of the newest pass.
class NullDevice final : public GraphicsDevice {
public:
    struct Counts {
        int resources = 0;
        int textureUploads = 0;
        int geometryUploads = 0;
        int draws = 0;
    };

    // A draw call as it arrived, less what it borrowed.
    struct Drawn {
        ResourceId geometry;
        std::size_t firstIndex;
        std::size_t indexCount;
        // Of `u_Texture`.
        ResourceId texture;
        std::optional<Clip> clip;
        Matrix4 transform;
        std::vector<Matrix4> bones;
    };

    Counts counts;
    // Emptied by each pass, which keeps its memory.
    std::vector<Drawn> drawn;
    // What the newest update of a geometry sent again.
    ElementRun updatedVertices;
    ElementRun updatedIndices;

    ResourceId Create() override {
        ++counts.resources;
        return ++m_LastId;
    }
    void Release(ResourceId) override { --counts.resources; }

    void SetPicture(ResourceId, const Picture&, Sampling) override { ++counts.textureUploads; }
    void SetCoverage(ResourceId, PixelSize, std::span<const std::uint8_t>, int, int) override {
        ++counts.textureUploads;
    }
    void SetTarget(ResourceId, PixelSize, bool) override {}
    void SetProgram(ResourceId, const Program&) override {}
    void SetGeometry(ResourceId, const Geometry&) override { ++counts.geometryUploads; }
    void UpdateGeometry(ResourceId, const Geometry&, ElementRun vertices, ElementRun indices) override {
        ++counts.geometryUploads;
        updatedVertices = vertices;
        updatedIndices = indices;
    }

    void BeginPass(ResourceId, PixelSize) override { drawn.clear(); }
    void Clear(std::optional<Color>) override {}
    void Draw(const DrawCall& call) override {
        ++counts.draws;
        const auto texture =
            std::ranges::find_if(call.uniforms, [](auto& each) { return std::string_view(each.name) == "u_Texture"; });
        drawn.push_back({call.geometry, call.firstIndex, call.indexCount,
                         texture != call.uniforms.end() ? texture->texture : 0, call.clip, call.transform,
                         std::vector<Matrix4>(call.bones.begin(), call.bones.end())});
    }
    Picture Read(ResourceId) override { throw std::runtime_error("drawing is unavailable, so there are no pixels"); }

private:
    ResourceId m_LastId = 0;
};

} // namespace Plinth
