/*
 * Checks a skin's data as it is set, and poses a skinned mesh for each draw. The renderer looks up
 * the joints by path below its root, multiplies each one's world matrix by its inverse bind, and
 * lends the results to the draw through the lighting extras. Those matrices already lead to the
 * world, so the item's own transform is the identity. Paths and matrices are set separately, so
 * their counts can be compared only once both are in place.
 */
#include "engine/graphics/skinned_mesh_renderer.h"

#include "base/bytes.h"
#include "engine/log.h"
#include "engine/scene_object.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Plinth {

// Both checks come before the move, so refused paths leave the old ones standing.
void Skin::SetJointPaths(std::vector<std::string> paths) {
    if (paths.size() > Geometry::MAX_JOINTS)
        throw Quill::FormatError(fmt::format("a skin has more than {} joints", Geometry::MAX_JOINTS));
    if (std::ranges::any_of(paths, [](const std::string& path) { return path.size() > MAX_PATH_BYTES; }))
        throw Quill::FormatError(fmt::format("a joint's path is longer than {} bytes", MAX_PATH_BYTES));
    m_Paths = std::move(paths);
}

std::vector<float> Skin::InverseBindNumbers() const {
    std::vector<float> numbers;
    numbers.reserve(m_InverseBinds.size() * 16);
    for (const Matrix4& matrix : m_InverseBinds)
        numbers.insert(numbers.end(), matrix.m.begin(), matrix.m.end());
    return numbers;
}

void Skin::SetInverseBindNumbers(const std::vector<float>& numbers) {
    // 32 numbers make two matrices; 33 are refused.
    if (numbers.size() % 16 != 0)
        throw Quill::FormatError("a skin's inverse binds are not whole matrices");
    std::vector<Matrix4> matrices(numbers.size() / 16);
    for (std::size_t i = 0; i < matrices.size(); ++i)
        std::copy_n(numbers.begin() + static_cast<std::ptrdiff_t>(i * 16), 16, matrices[i].m.begin());
    // Goes through the other setter so that its joint limit and its check for finite numbers apply
    // here too.
    SetInverseBindMatrices(std::move(matrices));
}

void Skin::SetInverseBindMatrices(std::vector<Matrix4> matrices) {
    if (matrices.size() > Geometry::MAX_JOINTS)
        throw Quill::FormatError(fmt::format("a skin has more than {} joints", Geometry::MAX_JOINTS));
    for (const Matrix4& matrix : matrices) {
        if (!std::ranges::all_of(matrix.m, [](float number) { return std::isfinite(number); }))
            throw Quill::FormatError("a skin's inverse bind is not finite");
    }
    m_InverseBinds = std::move(matrices);
}

void Skin::CheckComplete() const {
    if (m_Paths.size() != m_InverseBinds.size())
        throw Quill::FormatError(
            fmt::format("a skin has {} joints and {} inverse binds", m_Paths.size(), m_InverseBinds.size()));
}

const std::vector<Handle<SceneObject>>& SkinnedMeshRenderer::Joints() {
    // The list is looked up again if the skin is another one, if the number of paths differs, or
    // if any joint is null. A path that finds nothing therefore is tried again at each call, and
    // an object that appears later is picked up.
    const bool stale = m_JointsOf != skin.Get() || m_Joints.size() != (skin ? skin->JointPaths().size() : 0) ||
                       std::ranges::any_of(m_Joints, [](const Handle<SceneObject>& joint) { return !joint; });
    if (stale) {
        m_Joints.clear();
        m_JointsOf = skin.Get();
        if (skin) {
            // Joints keep the order of the paths, since the matrices and the mesh's joint numbers
            // go by the same index.
            for (const std::string& path : skin->JointPaths())
                m_Joints.emplace_back(Root().Find(path));
        }
    }
    return m_Joints;
}

std::optional<Bounds> SkinnedMeshRenderer::WorldBounds() {
    if (!sharedMesh || !sharedMesh->IsAlive())
        return std::nullopt;
    // The box follows the root only; it is not worked out from the pose, so localBounds has to be
    // wide enough for the movement.
    return localBounds.Transformed(Root().LocalToWorld());
}

bool SkinnedMeshRenderer::Prepare(RenderItem& item, const RenderPass::Lighting* lighting) {
    if (!sharedMesh || !skin || !skin->IsAlive())
        return false;
    const std::vector<Handle<SceneObject>>& joints = Joints();
    const std::vector<Matrix4>& inverseBinds = skin->InverseBindMatrices();
    // A joint that the mesh names and the skin lacks would read what another draw left on the device.
    if (inverseBinds.size() != joints.size() || sharedMesh->JointsUsed() > joints.size()) {
        // The exchange returns the old flag, so each renderer logs this once, though it goes on
        // drawing nothing.
        if (!std::exchange(m_Reported, true))
            Log::Error(fmt::format("The skin of \"{}\" does not fit its mesh", Owner().Path()));
        return false;
    }
    m_Bones.resize(joints.size());
    // The inverse bind acts first, taking a vertex into the joint's space. A joint bound at height
    // 1 and now at height 3 moves its vertices by -1 and then +3, so up by 2.
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // A joint that is not there keeps the mesh where it was bound.
        m_Bones[i] = joints[i] ? joints[i]->LocalToWorld() * inverseBinds[i] : Matrix4();
    }
    item.mesh = sharedMesh.Get();
    item.material = &MaterialOrDefault();
    item.localToWorld = Matrix4();
    // The extras borrow m_Bones, so it must have its final size and contents before this call.
    item.extras = LitIn(item.localToWorld, lighting, m_Bones);
    return true;
}

} // namespace Plinth
