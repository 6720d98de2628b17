#pragma once

#include "engine/graphics/picture.h"

#include <cstdint>
#include <vector>

namespace Plinth {

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Pixel color{255, 255, 255, 255};
};

// Triangles, each as three indices into the vertices. A front face runs anticlockwise.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Keeps the memory for the next filling.
    void Clear() {
        vertices.clear();
        indices.clear();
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
