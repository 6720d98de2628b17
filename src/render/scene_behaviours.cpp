#include "render/scene_behaviours.h"

#include "engine/graphics/camera.h"
#include "script/hotfix.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Quill::Engine {

using Plinth::Quaternion;
using Plinth::SceneObject;
using Plinth::Vector3;

namespace {

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

// The camera of the object tagged "MainCamera", the first that runs.
Plinth::Camera* EngineMainCamera() {
    for (const Handle<Plinth::View>& view : Plinth::View::Running()) {
        auto* camera = dynamic_cast<Plinth::Camera*>(view.Get());
        if (camera && camera->Owner().Tag() == "MainCamera")
            return camera;
    }
    return nullptr;
}

} // namespace

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const glm::vec3 f = ToGlm(forward);
    if (glm::length(f) < 1e-6F)
        return {};
    const glm::vec3 z = glm::normalize(f);
    glm::vec3 x = glm::cross(ToGlm(up), z);
    // Looking straight along `up`, any right hand will do.
    if (glm::length(x) < 1e-6F)
        x = glm::cross(std::abs(z.x) < 0.9F ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), z);
    x = glm::normalize(x);
    const glm::quat q = glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
    return Quaternion{q.x, q.y, q.z, q.w}.Normalized();
}

void CLookAtObj::OnUpdate() {
    if (const Ref<SceneObject> target = m_FollowObj.Lock())
        Owner().SetRotation(LookRotation(target->Position() - Owner().Position()));
}

void ParentConstraint::OnCreate() {
    t = &Owner();
}

void ParentConstraint::OnStart() {
    pc = static_cast<int>(parents.size());
    pos.assign(pc, {});
    forward.assign(pc, {});
    up.assign(pc, {});
    const Quaternion own = Owner().Rotation();
    for (int i = 0; i < pc; ++i) {
        const Ref<SceneObject> parent = parents[i].Lock();
        if (!parent)
            continue;
        const Quaternion back = parent->Rotation().Inverse();
        pos[i] = parent->InverseTransformPoint(Owner().Position());
        forward[i] = back * (own * Vector3{0, 0, 1});
        up[i] = back * (own * Vector3{0, 1, 0});
    }
}

bool ParentConstraint::IsNeedUpdate() const {
    HOTFIX(ParentConstraint, IsNeedUpdate);
    const Plinth::Camera* camera = EngineMainCamera();
    const Ref<SceneObject> own = t.Lock();
    return camera && own && (camera->Owner().Position() - own->Position()).Length() < 10;
}

void ParentConstraint::OnLateUpdate() {
    if (IsNeedUpdate())
        UpdateConstraint();
}

void ParentConstraint::UpdateConstraint() {
    HOTFIX(ParentConstraint, UpdateConstraint);
    const Ref<SceneObject> own = t.Lock();
    // The arrays come from the template and may disagree; a constraint without a first parent holds still.
    const int count = std::min({pc, static_cast<int>(parents.size()), static_cast<int>(weights.size())});
    const Ref<SceneObject> first = count > 0 ? parents[0].Lock() : nullptr;
    if (!own || !first)
        return;
    Vector3 p = first->TransformPoint(pos[0]);
    Vector3 f = first->Rotation() * forward[0];
    Vector3 u = first->Rotation() * up[0];
    float total = weights[0];
    for (int i = 1; i < count; ++i) {
        const Ref<SceneObject> parent = parents[i].Lock();
        if (!parent)
            continue;
        const float sum = total + weights[i];
        const float s = sum != 0 ? std::clamp(weights[i] / sum, 0.0F, 1.0F) : 0.0F;
        p = p + (parent->TransformPoint(pos[i]) - p) * s;
        f = f + (parent->Rotation() * forward[i] - f) * s;
        u = u + (parent->Rotation() * up[i] - u) * s;
        total = sum;
    }
    constrainedPosition = p;
    constrainedForward = f;
    constrainedUp = u;
    own->SetPosition(p);
    own->SetRotation(LookRotation(f, u));
}

} // namespace Quill::Engine
