#include "render/scene_behaviours.h"

#include "engine/graphics/camera.h"
#include "engine/log.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quill::Render {

using Plinth::Quaternion;
using Plinth::SceneObject;
using Plinth::Vector3;

namespace {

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

void CLookAtObj::OnUpdate() {
    if (const Ref<SceneObject> target = m_FollowObj.Lock())
        Owner().SetRotation(Quaternion::LookRotation(target->Position() - Owner().Position()));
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
    // The arrays come from the template and scripts may change any of them; only what all of them hold is read. A
    // constraint without a first parent holds still.
    const std::size_t count = std::min({static_cast<std::size_t>(std::max(pc, 0)), parents.size(), weights.size(),
                                        pos.size(), forward.size(), up.size()});
    const Ref<SceneObject> first = count > 0 ? parents[0].Lock() : nullptr;
    if (!own || !first)
        return;
    Vector3 p = first->TransformPoint(pos[0]);
    Vector3 f = first->Rotation() * forward[0];
    Vector3 u = first->Rotation() * up[0];
    float total = weights[0];
    for (std::size_t i = 1; i < count; ++i) {
        const Ref<SceneObject> parent = parents[i].Lock();
        if (!parent)
            continue;
        const float sum = total + weights[i];
        // A weight that is not a number, or a running sum of zero, has no share to give: the parent is left out,
        // since its NaN would stay in the position for good.
        if (!std::isfinite(weights[i]) || !std::isfinite(sum) || sum == 0) {
            if (!std::exchange(m_WarnedOfWeights, true))
                Plinth::Log::Warning(fmt::format("{}: a parent constraint with weights that do not add up ({} and {}); "
                                                 "that parent is left out",
                                                 own->Name(), total, weights[i]));
            continue;
        }
        const float s = std::clamp(weights[i] / sum, 0.0F, 1.0F);
        p = p + (parent->TransformPoint(pos[i]) - p) * s;
        f = f + (parent->Rotation() * forward[i] - f) * s;
        u = u + (parent->Rotation() * up[i] - u) * s;
        total = sum;
    }
    constrainedPosition = p;
    constrainedForward = f;
    constrainedUp = u;
    own->SetPosition(p);
    own->SetRotation(Quaternion::LookRotation(f, u));
}

} // namespace Quill::Render
