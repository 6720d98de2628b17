/*
 * Works out bounding boxes and fills the item that a camera draws. Preparing a mesh gathers its
 * material and transform, and the world's light is turned into the mesh's own space. That light is
 * kept in the renderer and the item only points at it, so the next preparation of the same
 * renderer overwrites it.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Plinth {

Bounds Bounds::Around(std::span<const Vector3> points) {
    if (points.empty())
        return {};
    Vector3 low = points[0];
    Vector3 high = points[0];
    for (const Vector3& point : points) {
        low = {std::fmin(low.x, point.x), std::fmin(low.y, point.y), std::fmin(low.z, point.z)};
        high = {std::fmax(high.x, point.x), std::fmax(high.y, point.y), std::fmax(high.z, point.z)};
    }
    // Extents are half sizes: x from 2 to 6 gives centre 4 and extent 2.
    return {(low + high) / 2, (high - low) / 2};
}

Bounds Bounds::Transformed(const Matrix4& transform) const {
    const Vector3 middle = transform.TransformPoint(center);
    // Each world axis reaches as far as the box's own axes, turned and scaled, reach along it.
    const auto& m = transform.m;
    // Matrices are stored by column, so the steps of four walk along one row. After a quarter turn
    // about z, extents (3, 1, 0) reach 1 along x and 3 along y.
    const auto reach = [&](int row) {
        return std::fabs(m[row] * extents.x) + std::fabs(m[4 + row] * extents.y) + std::fabs(m[8 + row] * extents.z);
    };
    return {middle, {reach(0), reach(1), reach(2)}};
}

std::vector<Ref<Material>> Renderer::SharedMaterials() const {
    std::vector<Ref<Material>> materials{material};
    materials.insert(materials.end(), m_OtherMaterials.begin(), m_OtherMaterials.end());
    return materials;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    material = materials.empty() ? nullptr : materials.front();
    // An empty list has no first element to skip.
    m_OtherMaterials.assign(materials.begin() + (materials.empty() ? 0 : 1), materials.end());
}

const RenderPass::Extras* Renderer::LitIn(const Matrix4& localToWorld, const RenderPass::Lighting* lighting,
                                          std::span<const Matrix4> bones) {
    if (!lighting) {
        m_Extras = {{{0, 0, 1, 0}, {}, {1, 1, 1, 1}}, bones};
        return &m_Extras;
    }
    const Vector4& way = lighting->direction;
    // Turning the light once spares the shader from turning each normal. A scaled transform
    // changes the length, hence the normalizing.
    const Vector3 local = localToWorld.Inverse().TransformDirection({way.x, way.y, way.z}).Normalized();
    m_Extras = {{{local.x, local.y, local.z, 0}, lighting->color, lighting->ambient}, bones};
    return &m_Extras;
}

std::optional<Bounds> MeshRenderer::WorldBounds() {
    if (!mesh || !mesh->IsAlive() || mesh->Vertices().empty())
        return std::nullopt;
    return mesh->Bounds().Transformed(Owner().LocalToWorld());
}

bool MeshRenderer::Prepare(RenderItem& item, const RenderPass::Lighting* lighting) {
    if (!mesh)
        return false;
    item.mesh = mesh.Get();
    item.material = &MaterialOrDefault();
    item.localToWorld = Owner().LocalToWorld();
    item.extras = mesh->Surfaces().empty() ? nullptr : LitIn(item.localToWorld, lighting);
    return true;
}

} // namespace Plinth
