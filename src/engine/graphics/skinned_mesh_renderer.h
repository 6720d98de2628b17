#pragma once

#include "engine/graphics/renderer.h"

namespace Plinth {

// The joints of a skinned mesh: their paths below the renderer's root bone, and for each the matrix that takes the
// mesh from where it was bound into that joint's own space. Both lists are checked as they are set.
class Skin final : public Asset {
public:
    static constexpr std::size_t MAX_PATH_BYTES = 1024;
    // A skin file is refused before it is read when it is larger; the counts fit well inside.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;

    const std::vector<std::string>& JointPaths() const { return m_Paths; }
    void SetJointPaths(std::vector<std::string> paths);
    // Sixteen numbers for each joint, column by column.
    std::vector<float> InverseBindNumbers() const;
    void SetInverseBindNumbers(const std::vector<float>& numbers);
    const std::vector<Matrix4>& InverseBindMatrices() const { return m_InverseBinds; }
    void SetInverseBindMatrices(std::vector<Matrix4> matrices);

    // Raises `FormatError` unless there is one matrix for each joint.
    void CheckComplete() const;

private:
    std::vector<std::string> m_Paths;
    std::vector<Matrix4> m_InverseBinds;
};

// Draws a mesh that its skin's joints bend, on the device: each frame the joints' world matrices, after their inverse
// binds, go to the lit shader, which blends up to four of them for each vertex.
class SkinnedMeshRenderer final : public Renderer {
public:
    Ref<Mesh> sharedMesh;
    Ref<Plinth::Skin> skin;
    // Where the skin's joint paths begin; the owner when none is set.
    Handle<SceneObject> rootBone;
    // Around the posed mesh, in the space of the root bone.
    Bounds localBounds;

    std::optional<Bounds> WorldBounds() override;
    bool Prepare(RenderItem& item, const RenderPass::Lighting* lighting) override;

    // The joints' objects as the skin names them, null where there is none; found again when one dies.
    const std::vector<Handle<SceneObject>>& Joints();

private:
    SceneObject& Root() { return rootBone ? *rootBone : Owner(); }

    std::vector<Handle<SceneObject>> m_Joints;
    const Plinth::Skin* m_JointsOf = nullptr;
    std::vector<Matrix4> m_Bones;
    bool m_Reported = false;
};

} // namespace Plinth
