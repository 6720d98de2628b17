#include "engine/graphics/mesh.h"

#include "engine/log.h"

#include <fmt/core.h>

#include <algorithm>

namespace Plinth {

Geometry& Mesh::Edit() {
    m_Copy.MarkStale();
    return m_Geometry;
}

bool Mesh::IsWellFormed() const {
    const auto exists = [count = Vertices().size()](std::uint32_t index) { return index < count; };
    return Triangles().size() % 3 == 0 && std::ranges::all_of(Triangles(), exists);
}

ResourceId Mesh::On(GraphicsDevice& device) {
    const ResourceId copy = m_Copy.On(device, [&](ResourceId id) {
        m_Broken = !IsWellFormed();
        if (m_Broken)
            Log::Error(fmt::format("The triangles of the mesh \"{}\" do not fit its vertices", Name()));
        else
            device.SetGeometry(id, m_Geometry);
    });
    return m_Broken ? 0 : copy;
}

} // namespace Plinth
