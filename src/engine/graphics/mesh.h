#pragma once

#include "engine/entity.h"
#include "engine/graphics/graphics_device.h"

namespace Plinth {

// Geometry that is sent to the device once, and again after each change.
class Mesh final : public Asset {
public:
    // A mesh file is refused before it is read when it is larger.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} << 20;

    const std::vector<Vertex>& Vertices() const { return m_Geometry.vertices; }
    void SetVertices(std::vector<Vertex> vertices) { Edit().vertices = std::move(vertices); }
    const std::vector<std::uint32_t>& Triangles() const { return m_Geometry.indices; }
    void SetTriangles(std::vector<std::uint32_t> indices) { Edit().indices = std::move(indices); }

    // Empty, or one for each vertex: what lit and skinned drawing needs.
    const std::vector<Surface>& Surfaces() const { return m_Geometry.surfaces; }
    void SetSurfaces(std::vector<Surface> surfaces) { Edit().surfaces = std::move(surfaces); }
    // Around the vertices' positions.
    const Plinth::Bounds& Bounds() const;
    // One past the highest joint that a surface names; 0 without surfaces.
    std::size_t JointsUsed() const;

    // Counts as a change. Do not keep the reference across a draw.
    Geometry& Edit();
    // Writes over part of the geometry, which keeps its sizes, so that only what differs is sent again. The indices
    // count from `firstVertex`. Raises for a part that is not there or an index past the vertices.
    void Overwrite(std::size_t firstVertex, std::span<const Vertex> vertices, std::size_t firstIndex,
                   std::span<const std::uint32_t> indices);

    // Whether the indices make whole triangles of vertices that exist.
    bool IsWellFormed() const;

    // 0 while it is not well formed, which is logged once.
    ResourceId On(GraphicsDevice& device);

private:
    void Dismantle() override { m_Copy.Release(); }

    // Written over since the device last had all of it: from the first to the last element touched.
    struct Touched {
        std::size_t first = SIZE_MAX;
        std::size_t end = 0;

        void Add(std::size_t from, std::size_t count);
        ElementRun Run() const { return end > first ? ElementRun{first, end - first} : ElementRun{}; }
    };

    Geometry m_Geometry;
    mutable std::optional<Plinth::Bounds> m_Bounds;
    Touched m_TouchedVertices;
    Touched m_TouchedIndices;
    DeviceCopy m_Copy;
    bool m_Broken = false;
};

} // namespace Plinth
