/*
 * Keeps a mesh's geometry in step with its copy on the device and sends as little as it can. Edit
 * marks the whole copy stale, while Overwrite only widens two touched runs. On, asked at each
 * draw, uploads everything or sends just those runs, and then empties them. Both kinds of change
 * drop the bounds, which are worked out again when next asked for.
 */
#include "engine/graphics/mesh.h"

#include "engine/log.h"

#include <fmt/core.h>

#include <algorithm>

namespace Plinth {

Geometry& Mesh::Edit() {
    // This happens before the caller writes, so a write through a reference kept past the next
    // upload would reach neither the device nor the bounds.
    m_Copy.MarkStale();
    m_Bounds.reset();
    return m_Geometry;
}

const Bounds& Mesh::Bounds() const {
    if (!m_Bounds) {
        std::vector<Vector3> points;
        points.reserve(m_Geometry.vertices.size());
        for (const Vertex& vertex : m_Geometry.vertices)
            points.push_back(vertex.position);
        m_Bounds = Plinth::Bounds::Around(points);
    }
    return *m_Bounds;
}

void Mesh::Overwrite(std::size_t firstVertex, std::span<const Vertex> vertices, std::size_t firstIndex,
                     std::span<const std::uint32_t> indices) {
    std::vector<Vertex>& ownVertices = m_Geometry.vertices;
    std::vector<std::uint32_t>& ownIndices = m_Geometry.indices;
    // Each start is checked before it is subtracted, so huge sizes cannot wrap round. With 10
    // vertices and `firstVertex` 6, an index may be 0 to 3. All checks come before the first
    // write, so a refused call changes nothing.
    const bool fits =
        firstVertex <= ownVertices.size() && vertices.size() <= ownVertices.size() - firstVertex &&
        firstIndex <= ownIndices.size() && indices.size() <= ownIndices.size() - firstIndex &&
        std::ranges::all_of(indices, [&](std::uint32_t index) { return index < ownVertices.size() - firstVertex; });
    if (!fits)
        throw std::out_of_range("the part written over does not lie within the mesh");

    m_Bounds.reset();
    const auto vertexAt = ownVertices.begin() + static_cast<std::ptrdiff_t>(firstVertex);
    std::ranges::copy(vertices, vertexAt);
    m_TouchedVertices.Add(firstVertex, vertices.size());
    // Indices seldom change when a piece is shaped again, and are then not sent.
    const auto indexAt = ownIndices.begin() + static_cast<std::ptrdiff_t>(firstIndex);
    const auto shifted = [&](std::uint32_t index) { return static_cast<std::uint32_t>(firstVertex + index); };
    if (!std::ranges::equal(indices, std::span(indexAt, indices.size()), {}, shifted)) {
        std::ranges::transform(indices, indexAt, shifted);
        m_TouchedIndices.Add(firstIndex, indices.size());
    }
}

void Mesh::Touched::Add(std::size_t from, std::size_t count) {
    // An empty write at 50 would otherwise stretch the run to reach it.
    if (count == 0)
        return;
    // There is a single run: 4 elements written at 0 and 4 at 90 send 94, the untouched ones
    // between them included.
    first = std::min(first, from);
    end = std::max(end, from + count);
}

std::size_t Mesh::JointsUsed() const {
    std::size_t used = 0;
    for (const Surface& surface : m_Geometry.surfaces)
        used = std::max<std::size_t>(used, *std::ranges::max_element(surface.joints) + 1U);
    return used;
}

bool Mesh::IsWellFormed() const {
    const auto exists = [count = Vertices().size()](std::uint32_t index) { return index < count; };
    const auto jointsExist = [](const Surface& surface) {
        return std::ranges::all_of(surface.joints, [](std::uint8_t joint) { return joint < Geometry::MAX_JOINTS; });
    };
    // Vertices, triangles and surfaces are set one at a time and may disagree in between, so this
    // is asked at upload and not in the setters.
    return Triangles().size() % 3 == 0 && std::ranges::all_of(Triangles(), exists) &&
           (Surfaces().empty() || Surfaces().size() == Vertices().size()) &&
           std::ranges::all_of(Surfaces(), jointsExist);
}

ResourceId Mesh::On(GraphicsDevice& device) {
    // A full upload covers whatever was touched, so the runs are emptied first.
    const ResourceId copy = m_Copy.On(device, [&](ResourceId id) {
        m_TouchedVertices = {};
        m_TouchedIndices = {};
        m_Broken = !IsWellFormed();
        if (m_Broken)
            Log::Error(fmt::format("The triangles of the mesh \"{}\" do not fit its vertices", Name()));
        else
            device.SetGeometry(id, m_Geometry);
    });
    if (m_Broken)
        return 0;
    if (m_TouchedVertices.end > 0 || m_TouchedIndices.end > 0) {
        device.UpdateGeometry(copy, m_Geometry, m_TouchedVertices.Run(), m_TouchedIndices.Run());
        m_TouchedVertices = {};
        m_TouchedIndices = {};
    }
    return copy;
}

} // namespace Plinth
