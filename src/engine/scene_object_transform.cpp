#include "engine/scene_object.h"

namespace Plinth {

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(m_Position, position) != position)
        Moved();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(m_Rotation, rotation) != rotation)
        Moved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_Scale, scale) != scale)
        Moved();
}

Quaternion SceneObject::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

Vector3 SceneObject::WorldScale() const {
    const Vector3 outer = m_Parent ? m_Parent->WorldScale() : Vector3{1, 1, 1};
    return {outer.x * m_Scale.x, outer.y * m_Scale.y, outer.z * m_Scale.z};
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_Parent ? m_Parent->Rotation().Inverse() * rotation : rotation);
}

void SceneObject::LookAt(Vector3 target, Vector3 up) {
    const Vector3 way = target - Position();
    if (way.Normalized() != Vector3{})
        SetRotation(Quaternion::LookRotation(way, up));
}

void SceneObject::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation((turn * Rotation()).Normalized());
}

const Matrix4& SceneObject::LocalToWorld() const {
    if (!m_HasWorldMatrix) {
        if (m_Parent && m_Rotation == Quaternion{} && m_Scale == Vector3{1, 1, 1}) {
            // Most objects are only moved within their parent: the parent's matrix, with the place put through it,
            // is the product without its multiplications by one and by zero.
            m_LocalToWorld = m_Parent->LocalToWorld();
            const Vector3 place = m_LocalToWorld.TransformPoint(m_Position);
            m_LocalToWorld.m[12] = place.x;
            m_LocalToWorld.m[13] = place.y;
            m_LocalToWorld.m[14] = place.z;
        } else {
            const Matrix4 local = Matrix4::Compose(m_Position, m_Rotation, m_Scale);
            m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
        }
        m_HasWorldMatrix = true;
    }
    return m_LocalToWorld;
}

void SceneObject::Moved() {
    ForgetWorldMatrix();
    MarkChanged();
}

// No child has a world matrix unless its parent has, so moving a tree again and again costs nothing more.
void SceneObject::ForgetWorldMatrix() {
    if (!std::exchange(m_HasWorldMatrix, false))
        return;
    for (const Ref<SceneObject>& child : m_Children)
        child->ForgetWorldMatrix();
}

} // namespace Plinth
