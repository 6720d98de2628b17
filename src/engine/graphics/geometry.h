#pragma once

#include "engine/graphics/picture.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Plinth {

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Pixel color{255, 255, 255, 255};
};

// A box along the axes of its space.
struct Bounds {
    Vector3 center;
    // Half its size on each axis.
    Vector3 extents;

    bool operator==(const Bounds&) const = default;
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    // The box that holds the given points; of no size for none.
    static Bounds Around(std::span<const Vector3> points);
    // The box along the world's axes that holds this one once it is placed by `transform`.
    Bounds Transformed(const Matrix4& transform) const;
};

// How a vertex of a lit or skinned mesh faces and which joints move it, with how much each (the weights add up to 1).
struct Surface {
    Vector3 normal;
    Vector4 weights{1, 0, 0, 0};
    std::array<std::uint8_t, 4> joints{};
};

// Triangles, each as three indices into the vertices. A front face runs anticlockwise.
struct Geometry {
    // The most joints that one skinned draw may use.
    static constexpr std::size_t MAX_JOINTS = 56;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Empty, or one for each vertex.
    std::vector<Surface> surfaces;

    // Keeps the memory for the next filling.
    void Clear() {
        vertices.clear();
        indices.clear();
        surfaces.clear();
    }

    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(vertices.size()); }

    // The corners go round the quad.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }

    // A rectangle, and the part of the texture that it shows.
    void AddRect(Rect area, Rect uv, Pixel color) {
        const std::uint32_t first = NextIndex();
        for (const auto [x, y] : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
            vertices.push_back({{area.x + area.width * x, area.y + area.height * y, 0},
                                {uv.x + uv.width * x, uv.y + uv.height * y},
                                color});
        }
        AddQuad(first, first + 1, first + 2, first + 3);
    }

    void Append(const Geometry& other) {
        const std::uint32_t first = NextIndex();
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        for (const std::uint32_t index : other.indices)
            indices.push_back(first + index);
    }
};

} // namespace Plinth
