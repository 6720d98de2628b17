#pragma once

#include "base/callback.h"
#include "base/ordered_map.h"
#include "base/routine.h"
#include "core/latest_requests.h"
#include "core/waitable.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "render/model_animator.h"
#include "script/class_info.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quill::Render {

// A node that a figure adds under one of its model's nodes, by name, before or after the model is there.
struct SlotInfo {
    std::string slotName;
    std::string parentName;
    Plinth::Vector3 locPos;
    Plinth::Vector3 locRoate;
};

class CRenderObject;

// A figure's nodes by name, for the handful of lookups it makes; a later entry replaces an earlier one of the same
// name. The storage stays from one model to the next, so that a pooled figure lists its model without allocating.
class NodeDictionary {
public:
    bool Exists() const { return m_Exists; }
    // Every node of the tree, the root first, depth first, inactive nodes included. `eachActive` sees, in the same
    // walk, the root and every node that active children lead to.
    void Build(Plinth::SceneObject& root, FunctionRef<void(Plinth::SceneObject&)> eachActive);
    void Reset();
    // Null when the name is not listed; a listed node may be gone.
    const Handle<Plinth::SceneObject>* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    void Set(std::string_view name, Plinth::SceneObject* node);
    void Erase(std::string_view name);

private:
    // `m_Count` when the name is not listed.
    std::size_t IndexOf(std::string_view name) const;
    void Add(std::string_view name, Plinth::SceneObject* node);
    void List(Plinth::SceneObject& node, bool reached, FunctionRef<void(Plinth::SceneObject&)> eachActive);

    std::vector<std::pair<std::string, Handle<Plinth::SceneObject>>> m_Entries;
    // Those in use; the rest keep their strings for the next model.
    std::size_t m_Count = 0;
    bool m_Exists = false;
};

// The template of every figure: one object that carries nothing but a `CRenderObject`. Its copies are pooled under
// its path like those of any loaded template.
class CRenderObjectResource final : public Core::WaitForResourceLoad {
public:
    static CRenderObjectResource& Inst();
    bool IsReady() override { return true; }

private:
    CRenderObjectResource();
};

// A figure drawn from a model asset, taken from the pool. It loads, in a fixed order, its model and then its
// weapon, and any number of named parts under model nodes or under slots of its own, all through the pools; keeps
// the model's nodes by name; gives its whole tree one layer; can hold every load back while its owner says it is
// unseen; and tells listeners once everything is in place. A model, weapon, controller, mount or slot that is null or
// empty is none. Main thread only; a call may complete loads, and call back, before it returns.
class CRenderObject final : public Plinth::Behaviour {
public:
    using SceneObject = Plinth::SceneObject;
    using Listener = Callback<void(CRenderObject*)>;

    static inline const std::string EFFECT_POINTS[] = {"WeaponEffectPoint01", "WeaponEffectPoint02",
                                                       "WeaponEffectPoint03"};
    static inline const std::string DUPLICATE = "_Dup";

    CRenderObject();

    // Nothing is loaded yet.
    static CRenderObject* CreateRenderObject(const std::optional<std::string>& path, SceneObject* parent,
                                             const std::string& name);

    const std::optional<std::string>& MainModelPath() const { return m_MainModelPath; }
    void SetMainModelPath(std::optional<std::string> path) { m_MainModelPath = std::move(path); }
    const std::optional<std::string>& WeaponPath() const { return m_WeaponPath; }
    void SetWeaponPath(std::optional<std::string> path) { m_WeaponPath = std::move(path); }
    const std::optional<std::string>& DefaultWeaponMountName() const { return m_DefaultWeaponMountName; }
    void SetDefaultWeaponMountName(std::optional<std::string> name) { m_DefaultWeaponMountName = std::move(name); }
    const std::optional<std::string>& AttackWeaponMountName() const { return m_AttackWeaponMountName; }
    void SetAttackWeaponMountName(std::optional<std::string> name) { m_AttackWeaponMountName = std::move(name); }
    Plinth::Vector3 LocalRotation() const { return m_LocalRotation; }
    // A turn or a scale that is not a number is refused, and logged.
    void SetLocalRotation(Plinth::Vector3 degrees);
    float LocalScale() const { return m_LocalScale; }
    void SetLocalScale(float scale);
    bool EnableDelayLoad() const { return m_EnableDelayLoad; }
    void SetEnableDelayLoad(bool enable) { m_EnableDelayLoad = enable; }
    bool IsHideWeapon() const { return m_IsHideWeapon; }
    void SetIsHideWeapon(bool hide) { m_IsHideWeapon = hide; }
    // Adds an animator of that class to this object, to be given the controller once the model is in (none for a
    // null path).
    void SetController(const std::optional<std::string>& controllerPath, const Script::ClassInfo& modelAnimatorClass);
    Render::ModelAnimator* GetModelAnimator() const { return m_ModelAnimator.Get(); }
    void SetModelAnimator(Render::ModelAnimator* animator) { m_ModelAnimator = animator; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    // A hint from the owner; it hides nothing itself, but while it is false loads wait, when delayed loading is on.
    bool Visible() const { return m_Visible; }
    void SetVisible(bool visible);

    void LoadMain(bool forceReload);
    // Under node or slot `slot`, or under this object for none.
    void AddChild(const std::string& path, const std::string& childName, const std::optional<std::string>& slot);
    void RemoveChild(const std::string& childName);
    void AddSlot(const std::string& slotName, const std::string& parentSlotName, Plinth::Vector3 locPos,
                 Plinth::Vector3 locRoate);
    // This object's own node for none, or when there is no such slot or node.
    SceneObject* GetSlotTransform(const std::optional<std::string>& slot);
    // Called once everything is in place, at once when it already is. An action is held once.
    void AddLoadAllFinishedListener(const Listener& action);
    void HideChild(const std::string& childName);
    void ShowChild(const std::string& childName);
    // Hides and shows the parts "weapon01" and "weapon02".
    void SetWeaponVisible(bool visible);
    Plinth::Vector3 TopAnchorPos();
    // Gives everything back to the pools, this object too.
    void Destroy();

    SceneObject* MainObject() const { return m_MainObject.Get(); }
    SceneObject* WeaponObject() const { return m_WeaponObject.Get(); }
    SceneObject* Child(const std::string& childName) const;
    bool IsAllFinished() const;

    // Called each time a main load completes.
    Listener onMainLoaded;

private:
    struct ChildRequest {
        std::string path;
        std::optional<std::string> slot;
    };

    void OnDestroy() override;

    void StartMainLoad(bool forceReload);
    Routine LoadMainCoroutine(bool forceReload);
    Routine AddChildCoroutine(std::string path, std::string childName, std::optional<std::string> slot);
    void OnMainLoaded(SceneObject* main);
    void OnChildLoaded(const std::string& childName, SceneObject* child);
    // Lists the model's nodes, and turns off shadows on the skinned renderers that it shows.
    void InitTransformDict(SceneObject& go);
    void AddModelCollider(SceneObject& go);
    static void AddAnimatorEventReciver(SceneObject& go);
    void TearDownFigure();
    void PutWeaponBonesBack();
    void StartChildLoad(const std::string& path, const std::string& childName, const std::optional<std::string>& slot);
    void CallAllFinished();
    static void SetTreeLayer(SceneObject& root, int layer);
    static void SetParent(SceneObject& go, SceneObject* parent);

    Handle<SceneObject> m_MainObject;
    Handle<SceneObject> m_WeaponObject;
    Handle<SceneObject> m_DefaultWeaponTransform;
    Handle<SceneObject> m_AttackWeaponTransform;
    Ref<Core::CCoroutine> m_LoadMainCoroutine;
    std::optional<std::string> m_MainModelPath;
    std::optional<std::string> m_WeaponPath;
    std::optional<std::string> m_DefaultWeaponMountName;
    std::optional<std::string> m_AttackWeaponMountName;
    std::optional<std::string> m_ControllerPath;
    Plinth::Vector3 m_LocalRotation;
    float m_LocalScale = 0;
    bool m_MainForceReload = false;
    bool m_IsMainDelayLoad = false;
    int m_Layer = 0;
    bool m_Visible = true;
    std::vector<Listener> m_OnAllLoadFinished;
    Handle<Render::ModelAnimator> m_ModelAnimator;
    bool m_EnableDelayLoad = false;
    Core::LatestRequests<> m_ChildName2ChildCoroutine;
    OrderedMap<std::string, Handle<SceneObject>> m_ChildName2Child;
    OrderedMap<std::string, ChildRequest> m_ChildName2ResPath;
    std::set<std::string, std::less<>> m_HideChildren;
    NodeDictionary m_TransformDict;
    OrderedMap<std::string, SlotInfo> m_ChildSlot;
    bool m_IsChildDelayLoad = false;
    bool m_IsHideWeapon = false;
};

} // namespace Quill::Render
