#pragma once

#include "engine/entity.h"
#include "engine/graphics/graphics_device.h"

namespace Plinth {

// Geometry that is sent to the device once, and again after each change.
class Mesh final : public Asset {
public:
    const std::vector<Vertex>& Vertices() const { return m_Geometry.vertices; }
    void SetVertices(std::vector<Vertex> vertices) { Edit().vertices = std::move(vertices); }
    const std::vector<std::uint32_t>& Triangles() const { return m_Geometry.indices; }
    void SetTriangles(std::vector<std::uint32_t> indices) { Edit().indices = std::move(indices); }

    // Counts as a change. Do not keep the reference across a draw.
    Geometry& Edit();

    // Whether the indices make whole triangles of vertices that exist.
    bool IsWellFormed() const;

    // 0 while it is not well formed, which is logged once.
    ResourceId On(GraphicsDevice& device);

private:
    void Dismantle() override { m_Copy.Release(); }

    Geometry m_Geometry;
    DeviceCopy m_Copy;
    bool m_Broken = false;
};

} // namespace Plinth
