#pragma once

#include "base/function_ref.h"
#include "engine/component.h"
#include "engine/math.h"

#include <string_view>
#include <vector>

namespace Plinth {

// A node of the scene: a place in space, ordered children, and components that give it behaviour. Its parent, or the
// scene, owns it; keep it in a `Handle`. A template is a tree of them outside the scene, which is never active.
class SceneObject final : public Entity {
public:
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // The root of a new template; or, with a parent that is part of one, a node of it.
    static Ref<SceneObject> CreateTemplate(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    // A deep copy in the scene, with the local transform of this one. Stored fields that refer to a part of this tree
    // refer to that part of the copy. Its behaviours have been created when this returns.
    Ref<SceneObject> Instantiate(SceneObject* parent = nullptr) const;

    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    bool IsTemplate() const { return m_IsTemplate; }
    // Lets the tree that this is part of survive scene loads.
    void KeepAcrossScenes() { Root().m_KeptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return m_KeptAcrossScenes; }

    SceneObject* Parent() const { return m_Parent; }
    SceneObject& Root();
    // Goes last among the new siblings. Raises for a cycle, a tree deeper than 200, a template or a dying object.
    void SetParent(SceneObject* parent, bool keepWorldPlace = true);
    const std::vector<Ref<SceneObject>>& Children() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // The descendant at a path of names such as "Panel/Title", active or not; the empty path is this object.
    SceneObject* Find(std::string_view path);
    // The first descendant of that name, depth first.
    SceneObject* FindByName(std::string_view name) const;
    std::string Path() const;
    // Visits this object and its descendants, parents first. `visit` must not change the tree.
    void ForEachInTree(Quill::FunctionRef<void(SceneObject&)> visit);

    Vector3 LocalPosition() const { return m_Position; }
    Quaternion LocalRotation() const { return m_Rotation; }
    Vector3 LocalEulerAngles() const { return m_Rotation.ToEuler(); }
    Vector3 LocalScale() const { return m_Scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return TransformPoint({}); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().ToEuler(); }
    // Exact unless a turned object lies under an unevenly scaled one.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::FromEuler(degrees)); }

    // Where the object's +Z, +Y and +X point in the world.
    Vector3 Forward() const { return Rotation() * Vector3{0, 0, 1}; }
    Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }
    Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }
    // Turns the object so that its +Z points at `target` and its +Y as near `up` as it can; nothing when it is there.
    void LookAt(Vector3 target, Vector3 up = {0, 1, 0});
    // Moves and turns the object about the line through `point` along `axis`.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return LocalToWorld().Inverse().TransformPoint(world); }

    // Changes whenever the place, layer, activity, order or components of this object or a descendant do, and when
    // a component calls `MarkChanged`. What is derived from a tree can be kept while it stays the same.
    std::uint64_t Revision() const { return m_Revision; }
    void MarkChanged();

    const std::vector<Ref<Component>>& Components() const { return m_Components; }

    // A behaviour on an active object has been created and enabled when this returns.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        Ref<T> component = New<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    Ref<Component> AddComponent(const Script::ClassInfo& type);

    // Where a lookup searches after the object itself.
    enum class Reach { Self, ActiveChildren, AllChildren, Parents };

    template <class T>
    T* GetComponent(Reach reach = Reach::Self) {
        T* found = nullptr;
        Search(reach, [&](Component& component) { return (found = ComponentCast<T>(&component)) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponents(Reach reach = Reach::Self) {
        std::vector<Ref<T>> found;
        Search(reach, [&](Component& component) {
            if (T* match = ComponentCast<T>(&component))
                found.emplace_back(match);
            return false;
        });
        return found;
    }
    Component* GetComponent(const Script::ClassInfo& type, Reach reach = Reach::Self);
    std::vector<Ref<Component>> GetComponents(const Script::ClassInfo& type, Reach reach = Reach::Self);

    // Makes each child of a template a template of its own.
    std::vector<Ref<SceneObject>> TakeTemplateChildren();
    // Moves whole templates into the scene. Each is in its place before the first behaviour is created.
    static void EnterScene(const std::vector<Ref<SceneObject>>& templates, SceneObject* parent);

private:
    friend class Component;

    SceneObject() = default;
    void Dismantle() override;
    void Release();

    std::vector<Ref<SceneObject>>* Siblings() const;
    void CheckNewParent(const SceneObject* parent) const;
    int Height() const;
    void ForgetHeight();
    void Link(SceneObject* parent);
    void Unlink();
    void Moved();
    void ForgetWorldMatrix();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Ref<Component>>& affected);

    void Attach(const Ref<Component>& component);
    // Stops at the first component for which `accept` answers true, and answers whether there was one.
    bool Search(Reach reach, Quill::FunctionRef<bool(Component&)> accept);

    SceneObject* m_Parent = nullptr;
    std::vector<Ref<SceneObject>> m_Children;
    std::vector<Ref<Component>> m_Components;
    std::string m_Tag = "Untagged";
    Vector3 m_Position;
    Quaternion m_Rotation;
    Vector3 m_Scale{1, 1, 1};
    mutable Matrix4 m_LocalToWorld;
    std::uint64_t m_Revision = 0;
    // Levels from this object down, this one included; 0 while unknown.
    mutable int m_Height = 0;
    int m_Layer = 0;
    mutable bool m_HasWorldMatrix = false;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_IsTemplate = true;
    bool m_KeptAcrossScenes = false;
};

} // namespace Plinth
