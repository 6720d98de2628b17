/*
 * Assembles a figure on a pooled scene object: a main model, its animator controller, its weapon,
 * and any number of named parts. The main load is one coroutine that takes these in that order and
 * lists the model's nodes by name on the way; parts load in coroutines of their own that wait for
 * a running main load, so that the nodes they hang from exist. While delayed loading is on and the
 * figure is hidden, requests are only recorded, and becoming visible starts them. Listeners hear
 * of completion once no load is running and the model is in place. Models and parts are pooled
 * too, so layers and node names changed here are put back before they are returned.
 */
#include "render/render_object.h"

#include "core/log_mgr.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/physics/capsule_collider.h"
#include "engine/scene.h"
#include "render/layer_define.h"
#include "render/model_animator.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "script/stack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quill::Render {

using Plinth::SceneObject;
using Plinth::Vector3;

namespace {

constexpr int TEMPLATE_BATCH = 16;
constexpr int MODEL_BATCH = 8;
// The names under which AddChild is given the weapon parts that SetWeaponVisible hides and shows.
const std::string WEAPON_PARTS[] = {"weapon01", "weapon02"};
// The names that a part's effect points take while the figure has points of those names already.
const std::string DUPLICATE_POINTS[] = {CRenderObject::EFFECT_POINTS[0] + CRenderObject::DUPLICATE,
                                        CRenderObject::EFFECT_POINTS[1] + CRenderObject::DUPLICATE,
                                        CRenderObject::EFFECT_POINTS[2] + CRenderObject::DUPLICATE};
// The trigger capsule's height by the beginning of the model's name, tried in this order.
const std::pair<std::string_view, float> MODEL_HEIGHTS[] = {{"230", 4.2F}, {"235", 3.8F}, {"223", 3.6F}};

// Null and empty alike name nothing.
bool IsSet(const std::optional<std::string>& text) {
    return text && !text->empty();
}

// Infinity is refused as well as NaN, and one bad component is enough.
bool IsNumber(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Looks one level down only and returns the first match, so a node of the same name deeper in the
// part does not count.
SceneObject* DirectChild(SceneObject& parent, std::string_view name) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (child->Name() == name)
            return child.Get();
    }
    return nullptr;
}

// Root first, depth first, inactive nodes included. `visit` must not change the tree.
template <class Visit>
void Walk(SceneObject& node, const Visit& visit) {
    visit(node);
    for (const Ref<SceneObject>& child : node.Children())
        Walk(*child, visit);
}

// The renderers of that kind on the node stop receiving shadows.
template <class T>
void NoShadowsOn(SceneObject& node) {
    for (const Ref<Plinth::Component>& component : node.Components()) {
        if (T* renderer = Plinth::ComponentCast<T>(component.Get()))
            renderer->receiveShadows = false;
    }
}

// Those on the root and under its active children.
template <class T>
void ReceiveNoShadows(SceneObject& node) {
    NoShadowsOn<T>(node);
    for (const Ref<SceneObject>& child : node.Children()) {
        // An inactive child ends the descent, so what lies beneath it keeps its setting even where
        // it is active itself.
        if (child->ActiveSelf())
            ReceiveNoShadows<T>(*child);
    }
}

void GiveBack(const Handle<SceneObject>& object) {
    // An object destroyed elsewhere in the meantime reads as null through its handle and is
    // skipped.
    if (SceneObject* alive = object.Get())
        Resources::CResourceMgr::Inst().Destroy(alive);
}

} // namespace

// Lists every node of the tree by name, inactive ones too, and calls eachActive for the root and
// for the nodes reached through active ones alone. Only the count is set back, so entries from an
// earlier model are overwritten in place and their strings reused.
void NodeDictionary::Build(SceneObject& root, FunctionRef<void(SceneObject&)> eachActive) {
    m_Count = 0;
    m_Exists = true;
    List(root, true, eachActive);
}

void NodeDictionary::List(SceneObject& node, bool reached, FunctionRef<void(SceneObject&)> eachActive) {
    Add(node.Name(), &node);
    if (reached)
        eachActive(node);
    // Once a node is inactive, reached stays false for everything below it, while the names go on
    // being listed.
    for (const Ref<SceneObject>& child : node.Children())
        List(*child, reached && child->ActiveSelf(), eachActive);
}

// The old entries remain in the vector but lie beyond the count, where no lookup goes. With
// m_Exists false, AddSlot queues its requests again.
void NodeDictionary::Reset() {
    m_Count = 0;
    m_Exists = false;
}

// The last of a name is the one that counts: a model's trees are small, and a figure looks up a few names.
std::size_t NodeDictionary::IndexOf(std::string_view name) const {
    // Counts down from the end, and with no entries the loop stops at once. A result equal to
    // m_Count means that the name is not listed.
    for (std::size_t i = m_Count; i-- > 0;) {
        if (m_Entries[i].first == name)
            return i;
    }
    return m_Count;
}

// The pointer leads into the vector, so use it before the next Set, which may grow the vector and
// move the entries. The handle may also be dead; callers test the pointer and then the handle.
const Handle<SceneObject>* NodeDictionary::Find(std::string_view name) const {
    const std::size_t at = IndexOf(name);
    return at < m_Count ? &m_Entries[at].second : nullptr;
}

// Replaces the entry that Find would return, and adds one only if the name is new.
void NodeDictionary::Set(std::string_view name, SceneObject* node) {
    if (const std::size_t at = IndexOf(name); at < m_Count)
        m_Entries[at].second = node;
    else
        Add(name, node);
}

// Removes all entries of the name, not just the last, since an earlier node of that name would
// otherwise turn up in Find.
void NodeDictionary::Erase(std::string_view name) {
    const auto used = m_Entries.begin() + static_cast<std::ptrdiff_t>(m_Count);
    // What is left behind the entries in use keeps its storage for the next model.
    const auto kept =
        std::remove_if(m_Entries.begin(), used, [name](const auto& entry) { return entry.first == name; });
    m_Count = static_cast<std::size_t>(kept - m_Entries.begin());
}

void NodeDictionary::Add(std::string_view name, SceneObject* node) {
    // The vector grows only when every entry is in use; otherwise one left over from before is
    // taken.
    if (m_Count == m_Entries.size())
        m_Entries.emplace_back();
    auto& [key, value] = m_Entries[m_Count++];
    key.assign(name);
    value = node;
}

CRenderObjectResource& CRenderObjectResource::Inst() {
    static CRenderObjectResource& inst = *new CRenderObjectResource;
    return inst;
}

CRenderObjectResource::CRenderObjectResource() : Core::WaitForResourceLoad("__CRenderObjectResource__") {
    const Ref<SceneObject> figure = SceneObject::CreateTemplate("CRenderObject");
    figure->AddComponent<CRenderObject>();
    // The template is built here, not read from a file. Setting it as the resource lets
    // CreateRenderObject instantiate it like anything that was loaded.
    Resource = figure;
}

CRenderObject::CRenderObject() : m_Layer(LayerDefine::Inst().Default) {}

CRenderObject* CRenderObject::CreateRenderObject(const std::optional<std::string>& path, SceneObject* parent,
                                                 const std::string& name) {
    HOTFIX_STATIC(CRenderObject, CreateRenderObject, path, parent, name);
    const Ref<SceneObject> object =
        Resources::CResourceMgr::Inst().Instantiate(CRenderObjectResource::Inst(), true, TEMPLATE_BATCH);
    object->SetName(name);
    SetParent(*object, parent);
    auto* figure = object->GetComponent<CRenderObject>();
    // Only recorded here; LoadMain starts the load, so the caller can still choose the controller,
    // weapon and layer.
    figure->m_MainModelPath = path;
    // Destroy leaves rotation and scale as the last user had them, so a figure from the pool needs
    // both set again. They apply to the model when it is placed, not to this object.
    figure->m_LocalRotation = {0, 180, 0};
    figure->m_LocalScale = 1;
    return figure;
}

void CRenderObject::SetLocalRotation(Vector3 degrees) {
    if (!IsNumber(degrees))
        return Core::CLogMgr::LogError("CRenderObject.LocalRotation is not a number, kept as it was");
    // Stored only; LoadMainCoroutine applies it when it next places a model.
    m_LocalRotation = degrees;
}

void CRenderObject::SetLocalScale(float scale) {
    if (!std::isfinite(scale))
        return Core::CLogMgr::LogError("CRenderObject.LocalScale is not a number, kept as it was");
    m_LocalScale = scale;
}

void CRenderObject::SetLayer(int layer) {
    // A layer the project lacks reads as -1; stored, it would stop every later load halfway.
    if (layer < 0 || layer >= Plinth::Layers::COUNT)
        return Core::CLogMgr::LogError(fmt::format("CRenderObject.Layer {} is not a layer, kept as it was", layer));
    if (layer == m_Layer)
        return;
    m_Layer = layer;
    // Reaches whatever hangs under the figure now. Models and parts that arrive later take m_Layer
    // in OnMainLoaded and OnChildLoaded.
    SetTreeLayer(Owner(), layer);
}

void CRenderObject::SetTreeLayer(SceneObject& root, int layer) {
    Walk(root, [layer](SceneObject& node) {
        if (node.Layer() != layer)
            node.SetLayer(layer);
    });
}

// The local position, rotation and scale are cleared after the move, so the object sits exactly on
// its new parent.
void CRenderObject::SetParent(SceneObject& go, SceneObject* parent) {
    go.SetParent(parent, false);
    go.SetLocalPosition({});
    go.SetLocalRotation({});
    go.SetLocalScale({1, 1, 1});
}

SceneObject* CRenderObject::Child(const std::string& childName) const {
    const auto found = m_ChildName2Child.find(childName);
    // Null both for a part that was never loaded and for one whose object is gone.
    return found != m_ChildName2Child.end() ? found->second.Get() : nullptr;
}

void CRenderObject::LoadMain(bool forceReload) {
    HOTFIX(CRenderObject, LoadMain, forceReload);
    Core::CLogMgr::Log("------------->LoadMain");
    // Without force, a load that is running or a model in place makes the call do nothing. With
    // force, a running load is cancelled, but a model in place stays until its successor has
    // arrived.
    if (m_LoadMainCoroutine || m_MainObject) {
        if (!forceReload)
            return;
        Core::CCoroutineMgr::Inst().CancelCoroutine(std::exchange(m_LoadMainCoroutine, nullptr));
    } else if (m_IsMainDelayLoad && !forceReload) {
        return;
    }
    // Kept so that SetVisible can repeat the request with the same force.
    m_MainForceReload = forceReload;
    // The load is held back only if delayed loading is on and the figure is hidden; then just the
    // flag is set.
    if (!m_EnableDelayLoad || m_Visible)
        StartMainLoad(forceReload);
    else
        m_IsMainDelayLoad = true;
}

void CRenderObject::StartMainLoad(bool forceReload) {
    Ref<Core::CCoroutine> routine =
        Core::CCoroutineMgr::Inst().StartCoroutine(*this, LoadMainCoroutine(forceReload), true);
    // A routine may finish inside StartCoroutine. It has then already cleared the field, and
    // storing it afterwards would make IsAllFinished wait forever for a load that is over.
    if (!routine->IsReady())
        m_LoadMainCoroutine = std::move(routine);
}

// A figure whose model is in place already resumes after it: it was held back while it waited for its weapon.
Routine CRenderObject::LoadMainCoroutine(bool forceReload) {
    if (!m_MainObject || forceReload) {
        Core::CLogMgr::Log("------------->LoadMainCoroutine");
        // Without a model path the load raises, and the runner logs the failure.
        const std::string path = m_MainModelPath.value_or("");
        const Ref<Core::WaitForResourceLoad> load =
            Resources::CResourceMgr::Inst().Load<SceneObject>(path, true, false);
        co_yield load;
        const Ref<SceneObject> model =
            load->Resource ? Resources::CResourceMgr::Inst().Instantiate(*load, true, MODEL_BATCH) : nullptr;
        if (!model) {
            Core::CLogMgr::LogError("LoadMainCoroutine failed:" + path);
            co_return;
        }
        // The old figure is taken down only now, with the new model in hand, so it stays on show
        // during the load and survives one that fails.
        if (forceReload && m_MainObject)
            TearDownFigure();

        AddAnimatorEventReciver(*model);
        AddModelCollider(*model);
        m_MainObject = model;
        model->SetParent(&Owner(), false);
        model->SetLocalPosition({});
        model->SetLocalEulerAngles(m_LocalRotation);
        model->SetLocalScale({m_LocalScale, m_LocalScale, m_LocalScale});
        // Has to come before the weapon step, which finds its mounts in the dictionary built here.
        InitTransformDict(*model);
    }

    // Needs both a path and an animator, which SetController provides together. A controller that
    // does not load leaves the figure without one, and the load goes on.
    if (IsSet(m_ControllerPath) && m_ModelAnimator) {
        const Ref<Core::WaitForResourceLoad> load =
            Resources::CResourceMgr::Inst().Load<Plinth::RuntimeAnimatorController>(*m_ControllerPath, true, false);
        co_yield load;
        if (load->Resource) {
            // The handle is read again after the wait, because the animator may have been
            // destroyed in the meantime.
            if (Render::ModelAnimator* animator = m_ModelAnimator.Get())
                animator->SetRuntimeAnimatorController(load->Resource.As<Plinth::RuntimeAnimatorController>());
        }
    }

    if (IsSet(m_WeaponPath)) {
        // A copy, since m_WeaponPath may be changed or reset while the load waits.
        const std::string path = *m_WeaponPath;
        const Ref<Core::WaitForResourceLoad> load =
            Resources::CResourceMgr::Inst().Load<SceneObject>(path, true, false);
        co_yield load;
        const Ref<SceneObject> weapon =
            load->Resource ? Resources::CResourceMgr::Inst().Instantiate(*load, true, MODEL_BATCH) : nullptr;
        if (!weapon) {
            Core::CLogMgr::LogError("LoadMainCoroutine failed:" + path);
            co_return;
        }
        ReceiveNoShadows<Plinth::MeshRenderer>(*weapon);
        m_WeaponObject = weapon;
        // A mount that the model lacks leaves the weapon unmounted; the figure is complete all the same.
        for (auto [name, node] : {std::pair(&m_DefaultWeaponMountName, &m_DefaultWeaponTransform),
                                  std::pair(&m_AttackWeaponMountName, &m_AttackWeaponTransform)}) {
            *node = nullptr;
            if (!IsSet(*name))
                continue;
            // Slots made by AddSlot are listed as well, so a mount name may refer to one of them.
            if (const Handle<SceneObject>* found = m_TransformDict.Find(**name))
                *node = *found;
            else
                Core::CLogMgr::LogError(fmt::format("CRenderObject: the model {} has no node {} for its weapon",
                                                    m_MainModelPath.value_or(""), **name));
        }
        if (Render::ModelAnimator* animator = m_ModelAnimator.Get()) {
            animator->WeaponTransform = weapon;
            animator->DefaultWeaponMountTransform = m_DefaultWeaponTransform;
            animator->AttackWeaponMountTransform = m_AttackWeaponTransform;
            animator->MountWeaponTo(m_DefaultWeaponTransform.Get());
        }
    }

    // Comes after the controller and the weapon, so the animator has been given both when it
    // starts.
    if (Render::ModelAnimator* animator = m_ModelAnimator.Get())
        animator->StartUp();
    // While this routine is recorded in m_LoadMainCoroutine, IsAllFinished stays false, so a
    // listener added by the callback is called by the check below and not from within the
    // callback. That is why the field is cleared only afterwards.
    OnMainLoaded(m_MainObject.Get());
    m_LoadMainCoroutine = nullptr;
    if (IsAllFinished())
        CallAllFinished();
}

// The new model is in: the old one goes back with its weapon and parts, and with the requests for parts.
void CRenderObject::TearDownFigure() {
    m_ChildName2ResPath.clear();
    const int none = LayerDefine::Inst().Default;
    PutWeaponBonesBack();
    // The map is emptied before its parts are returned, so the loop runs over a list of its own.
    for (const auto& [name, child] : std::exchange(m_ChildName2Child, {})) {
        if (SceneObject* part = child.Get()) {
            // Its next user looks for its effect points by their own names.
            for (const std::string& point : EFFECT_POINTS) {
                if (SceneObject* duplicate = DirectChild(*part, point + DUPLICATE))
                    duplicate->SetName(point);
            }
            // Parts go back on the default layer, so that their next user does not inherit this
            // figure's.
            SetTreeLayer(*part, none);
            Resources::CResourceMgr::Inst().Destroy(part);
        }
    }
    if (SceneObject* main = m_MainObject.Get())
        SetTreeLayer(*main, none);
    // The dictionary still names the old nodes at this point. InitTransformDict rebuilds it later
    // in the same run, with no wait in between.
    m_DefaultWeaponTransform = nullptr;
    m_AttackWeaponTransform = nullptr;
    GiveBack(std::exchange(m_MainObject, nullptr));
    GiveBack(std::exchange(m_WeaponObject, nullptr));
    // The animator stays to drive the new model: it forgets the old model's animator and weapon.
    if (Render::ModelAnimator* animator = m_ModelAnimator.Get()) {
        animator->ComponentAnimator = nullptr;
        animator->IsReady = false;
        animator->WeaponTransform = nullptr;
        animator->DefaultWeaponMountTransform = nullptr;
        animator->AttackWeaponMountTransform = nullptr;
    }
}

// Taken mid-attack, the model would go into its pool holding a bone of the weapon, and the weapon into its own
// without it.
void CRenderObject::PutWeaponBonesBack() {
    if (Render::ModelAnimator* animator = m_ModelAnimator.Get())
        animator->PutWeaponBonesBack();
}

void CRenderObject::SetController(const std::optional<std::string>& controllerPath,
                                  const Script::ClassInfo& modelAnimatorClass) {
    HOTFIX_AS(void, CRenderObject, "SetController", this, controllerPath, &modelAnimatorClass);
    m_ControllerPath = controllerPath;
    // Adds a component at every call, so it is meant to be called once per use of the figure,
    // before the load reaches its controller step. Destroy removes the component again.
    const Ref<Plinth::Component> added = Owner().AddComponent(modelAnimatorClass);
    m_ModelAnimator = Plinth::ComponentCast<Render::ModelAnimator>(added.Get());
}

// A model from the pool has its receiver already; a second would tell the scripts everything twice.
void CRenderObject::AddAnimatorEventReciver(SceneObject& go) {
    if (!go.GetComponent<AnimatorEventsReciver>())
        go.AddComponent<AnimatorEventsReciver>();
}

void CRenderObject::OnMainLoaded(SceneObject* main) {
    // The model arrives with the layers it had in its prefab or its pool, so it takes the figure's
    // layer before the callback sees it.
    if (main)
        SetTreeLayer(*main, m_Layer);
    if (onMainLoaded)
        onMainLoaded(this);
}

void CRenderObject::InitTransformDict(SceneObject& go) {
    m_TransformDict.Build(go, [](SceneObject& node) { NoShadowsOn<Plinth::SkinnedMeshRenderer>(node); });
    // Slots asked for before the model came are made now. The queue is emptied first, and as the
    // dictionary exists, AddSlot creates them instead of queueing again. A slot that hangs from
    // another queued one needs that one to be made earlier.
    for (const auto& [name, slot] : std::exchange(m_ChildSlot, {}))
        AddSlot(slot.slotName, slot.parentName, slot.locPos, slot.locRoate);
}

void CRenderObject::AddSlot(const std::string& slotName, const std::string& parentSlotName, Vector3 locPos,
                            Vector3 locRoate) {
    HOTFIX(CRenderObject, AddSlot, slotName, parentSlotName, locPos, locRoate);
    if (!IsNumber(locPos) || !IsNumber(locRoate))
        return Core::CLogMgr::LogError("CRenderObject.AddSlot " + slotName + ": a place that is not a number");
    if (!m_TransformDict.Exists()) {
        // The first request for a slot name stands; a later one under the same name is ignored
        // while it is queued.
        m_ChildSlot.try_emplace(slotName, SlotInfo{slotName, parentSlotName, locPos, locRoate});
        return;
    }
    const Handle<SceneObject>* parent = m_TransformDict.Find(parentSlotName);
    // Nothing is made if the parent is unknown or gone, or if the name is taken, so a slot cannot
    // hide a node of the model.
    if (!parent || !*parent || m_TransformDict.Contains(slotName))
        return;
    // The parent's pointer leads into the dictionary, so it is used here before Set adds an entry.
    SceneObject& slot = SceneObject::Create(slotName, parent->Get());
    slot.SetLocalPosition(locPos);
    slot.SetLocalEulerAngles(locRoate);
    m_TransformDict.Set(slotName, &slot);
}

SceneObject* CRenderObject::GetSlotTransform(const std::optional<std::string>& slot) {
    HOTFIX(CRenderObject, GetSlotTransform, slot);
    // A null, empty, unknown or dead slot falls back to the figure itself, so a part has somewhere
    // to hang in each of these cases.
    if (IsSet(slot)) {
        if (const Handle<SceneObject>* found = m_TransformDict.Find(*slot); found && *found)
            return found->Get();
    }
    return &Owner();
}

void CRenderObject::AddChild(const std::string& path, const std::string& childName,
                             const std::optional<std::string>& slot) {
    HOTFIX(CRenderObject, AddChild, path, childName, slot);
    if (path.empty() || childName.empty())
        return Core::CLogMgr::LogError("CRenderObject.AddChild needs a path and a name: " + childName + "," + path);
    const auto pending = m_ChildName2ResPath.find(childName);
    // A repeat of a request that is still recorded is dropped, even if it names another slot.
    if (pending != m_ChildName2ResPath.end() && pending->second.path == path)
        return;
    m_ChildName2ResPath.insert_or_assign(childName, ChildRequest{path, slot});
    // Another path under the same name replaces the request and stops its load, which keeps it to
    // one load per name. A part already in place stays until AddChildCoroutine removes it.
    m_ChildName2ChildCoroutine.Cancel(childName);
    if (!m_EnableDelayLoad || m_Visible)
        StartChildLoad(path, childName, slot);
    else
        m_IsChildDelayLoad = true;
}

void CRenderObject::StartChildLoad(const std::string& path, const std::string& childName,
                                   const std::optional<std::string>& slot) {
    m_ChildName2ChildCoroutine.Start(*this, childName, AddChildCoroutine(path, childName, slot));
}

// Path, name and slot are taken by value because the coroutine outlives the call; references could
// dangle after the first wait.
Routine CRenderObject::AddChildCoroutine(std::string path, std::string childName, std::optional<std::string> slot) {
    // Slots are known only once the model is in. With no main load running the part does not wait
    // and may come before any model.
    if (m_LoadMainCoroutine)
        co_yield m_LoadMainCoroutine;
    const Ref<Core::WaitForResourceLoad> load = Resources::CResourceMgr::Inst().Load<SceneObject>(path, true, false);
    co_yield load;
    // The old part of that name stays on show during the load and goes here, before the new one is
    // made. It goes even if the load brought nothing.
    RemoveChild(childName);
    const Ref<SceneObject> child =
        load->Resource ? Resources::CResourceMgr::Inst().Instantiate(*load, true, MODEL_BATCH) : nullptr;
    if (!child) {
        Core::CLogMgr::LogError("CRenderObject.AddChild failed : " + childName + "," + path);
        co_return;
    }
    // The slot is looked up now and not when the part was requested, so it is found in the model
    // that is in place after the wait.
    SetParent(*child, GetSlotTransform(slot));
    child->SetName(childName);
    // Has to come before OnChildLoaded, whose check would otherwise still count this load as
    // running.
    m_ChildName2ChildCoroutine.Forget(childName);
    m_ChildName2Child.insert_or_assign(childName, child);
    OnChildLoaded(childName, child.Get());
}

void CRenderObject::OnChildLoaded(const std::string& childName, SceneObject* child) {
    if (!child)
        return;
    for (const std::string& point : EFFECT_POINTS) {
        SceneObject* node = DirectChild(*child, point);
        if (!node)
            continue;
        // Before any model there is nowhere to list them; the part still hangs under this object.
        if (!m_TransformDict.Exists()) {
            Core::CLogMgr::LogError("CRenderObject: " + childName +
                                    " came before the model, its effect points are not listed");
            break;
        }
        // The node listed first keeps the plain name. If the model or an earlier part already has
        // that effect point, this part's node takes the suffix both in the tree and in the
        // dictionary, so the two can be told apart.
        if (m_TransformDict.Contains(point)) {
            node->SetName(point + DUPLICATE);
            m_TransformDict.Set(point + DUPLICATE, node);
        } else {
            m_TransformDict.Set(point, node);
        }
    }
    ReceiveNoShadows<Plinth::MeshRenderer>(*child);
    SetTreeLayer(*child, m_Layer);
    // HideChild may have been called before the part arrived; the name was kept for this moment.
    if (m_HideChildren.contains(childName))
        child->SetActive(false);
    if (IsAllFinished())
        CallAllFinished();
}

void CRenderObject::RemoveChild(const std::string& childName) {
    HOTFIX(CRenderObject, RemoveChild, childName);
    m_ChildName2ChildCoroutine.Cancel(childName);
    m_ChildName2ResPath.erase(childName);
    const auto loaded = m_ChildName2Child.find(childName);
    // A part that has not arrived needs no more than the cancelled load and the dropped request.
    if (loaded == m_ChildName2Child.end())
        return;
    if (SceneObject* part = loaded->second.Get()) {
        for (const std::string& point : EFFECT_POINTS) {
            // The suffix is taken off for the part's next user, and the entry goes with it. The
            // part's node has either the suffixed or the plain name, so only the matching entry is
            // erased.
            if (SceneObject* duplicate = DirectChild(*part, point + DUPLICATE)) {
                duplicate->SetName(point);
                m_TransformDict.Erase(point + DUPLICATE);
            } else if (DirectChild(*part, point)) {
                m_TransformDict.Erase(point);
            }
        }
        SetTreeLayer(*part, LayerDefine::Inst().Default);
        Resources::CResourceMgr::Inst().Destroy(part);
    }
    m_ChildName2Child.erase(childName);
}

bool CRenderObject::IsAllFinished() const {
    // Loads held back while the figure is hidden do not count as running, so a hidden figure with
    // its model in place can be finished.
    return !m_LoadMainCoroutine && m_ChildName2ChildCoroutine.Empty() && m_MainObject;
}

void CRenderObject::CallAllFinished() {
    // Taken first: what the listeners add waits for the next completion.
    for (const Listener& listener : std::exchange(m_OnAllLoadFinished, {}))
        listener(this);
}

void CRenderObject::AddLoadAllFinishedListener(const Listener& action) {
    HOTFIX(CRenderObject, AddLoadAllFinishedListener, action);
    // Adding a listener again moves it to the end and does not list it twice.
    std::erase(m_OnAllLoadFinished, action);
    if (action)
        m_OnAllLoadFinished.push_back(action);
    // If everything is in place already, the listener is called at once, before this method
    // returns.
    if (IsAllFinished())
        CallAllFinished();
}

void CRenderObject::HideChild(const std::string& childName) {
    HOTFIX(CRenderObject, HideChild, childName);
    // The name is remembered whether or not the part is there, so a part that arrives later, or is
    // replaced, starts hidden too.
    m_HideChildren.insert(childName);
    if (SceneObject* part = Child(childName))
        part->SetActive(false);
}

void CRenderObject::ShowChild(const std::string& childName) {
    HOTFIX(CRenderObject, ShowChild, childName);
    m_HideChildren.erase(childName);
    if (SceneObject* part = Child(childName))
        part->SetActive(true);
}

void CRenderObject::SetWeaponVisible(bool visible) {
    HOTFIX(CRenderObject, SetWeaponVisible, visible);
    // m_IsHideWeapon holds the state last set, so asking for it again does nothing.
    if (visible == !m_IsHideWeapon)
        return;
    for (const std::string& part : WEAPON_PARTS)
        visible ? ShowChild(part) : HideChild(part);
    // Only the two named parts are affected; the object loaded from m_WeaponPath is not touched
    // here.
    m_IsHideWeapon = !visible;
}

void CRenderObject::AddModelCollider(SceneObject& go) {
    const std::string& name = go.Name();
    float height = 0;
    for (const auto& [prefix, tall] : MODEL_HEIGHTS) {
        // The first prefix that fits decides. A model named 235pc06_zy01 gets a height of 3.8 and
        // a centre at 1.9, which puts the capsule's foot at the model's origin.
        if (name.starts_with(prefix)) {
            height = tall;
            break;
        }
    }
    // Other models get no capsule from here, and TopAnchorPos may then have to use the figure's
    // own position.
    if (height == 0)
        return;
    // A model from the pool may bring its capsule along. It is reused and only measured again; the
    // trigger flag is set on a new one alone.
    Plinth::CapsuleCollider* capsule = go.GetComponent<Plinth::CapsuleCollider>();
    if (!capsule) {
        capsule = go.AddComponent<Plinth::CapsuleCollider>().Get();
        capsule->isTrigger = true;
    }
    capsule->center = {0, height * 0.5F, 0};
    capsule->height = height;
}

Vector3 CRenderObject::TopAnchorPos() {
    HOTFIX(CRenderObject, TopAnchorPos);
    SceneObject* main = m_MainObject.Get();
    const Plinth::CapsuleCollider* capsule = main ? main->GetComponent<Plinth::CapsuleCollider>() : nullptr;
    if (!capsule)
        return Owner().Position();
    const Plinth::CapsuleCollider::Shape shape = capsule->WorldShape();
    const Vector3 centre = (shape.from + shape.to) * 0.5F;
    // The shape's ends are the centres of its round caps, so the radius is added to the higher
    // one: ends at 1 and 3 with a radius of 0.5 give a top of 3.5.
    return {centre.x, std::max(shape.from.y, shape.to.y) + shape.radius, centre.z};
}

// Governs loading only: hiding stops the running loads and notes that they are due, and showing
// starts them again. Nothing here switches the objects on or off.
void CRenderObject::SetVisible(bool visible) {
    if (visible == m_Visible)
        return;
    // Set before any load is started below, as LoadMain and AddChild read it and would otherwise
    // hold the load back again.
    m_Visible = visible;
    if (!m_EnableDelayLoad)
        return;
    if (visible) {
        // The flag is cleared first because LoadMain returns at once when it is set and no reload
        // is forced. The main load comes before the parts so that they can wait for it.
        if (std::exchange(m_IsMainDelayLoad, false)) {
            // Held back after its model came in, it finishes from there; LoadMain would see the model and stop.
            if (m_MainObject && !m_LoadMainCoroutine && !m_MainForceReload)
                StartMainLoad(false);
            else
                LoadMain(m_MainForceReload);
        }
        if (std::exchange(m_IsChildDelayLoad, false)) {
            std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> requests;
            // The requests are moved out of the map first: AddChild would drop each as a repeat if
            // it were still recorded, and it writes to the map while the loop runs.
            for (const auto& [name, request] : std::exchange(m_ChildName2ResPath, {}))
                requests.emplace_back(request.path, name, request.slot);
            for (const auto& [path, name, slot] : requests)
                AddChild(path, name, slot);
        }
        return;
    }
    if (m_LoadMainCoroutine) {
        Core::CCoroutineMgr::Inst().CancelCoroutine(std::exchange(m_LoadMainCoroutine, nullptr));
        m_IsMainDelayLoad = true;
    }
    if (!m_ChildName2ChildCoroutine.Empty()) {
        // What the stopped loads were fetching is still in m_ChildName2ResPath, from which showing
        // the figure starts them again.
        m_ChildName2ChildCoroutine.CancelAll();
        m_IsChildDelayLoad = true;
    }
}

void CRenderObject::Destroy() {
    HOTFIX(CRenderObject, Destroy);
    // Done while the model, the weapon and the parts still hang under the figure, so one walk
    // covers them all.
    SetTreeLayer(Owner(), LayerDefine::Inst().Default);
    for (std::size_t i = 0; i < std::size(EFFECT_POINTS); ++i) {
        // Gives effect points back their own names. It needs the dictionary, so it has to run
        // before the Reset below.
        if (const Handle<SceneObject>* found = m_TransformDict.Find(DUPLICATE_POINTS[i]); found && *found)
            (*found)->SetName(EFFECT_POINTS[i]);
    }
    m_ChildName2ResPath.clear();
    m_HideChildren.clear();
    m_ChildSlot.clear();
    // Loads are stopped before anything is given back, so none can resume and attach something to
    // a figure that is no longer in use.
    Core::CCoroutineMgr::Inst().CancelCoroutine(std::exchange(m_LoadMainCoroutine, nullptr));
    m_ChildName2ChildCoroutine.CancelAll();
    // Must run while the animator still exists and before model and weapon are returned, or each
    // could go back holding or lacking a bone.
    PutWeaponBonesBack();
    for (const auto& [name, child] : std::exchange(m_ChildName2Child, {}))
        GiveBack(child);
    GiveBack(std::exchange(m_MainObject, nullptr));
    GiveBack(std::exchange(m_WeaponObject, nullptr));

    m_OnAllLoadFinished.clear();
    // The next user chooses its own controller.
    if (const Ref<Render::ModelAnimator> animator = m_ModelAnimator.Lock())
        animator->DestroyImmediate();
    // With the component destroyed, the pooled object has no old animator left beside the one that
    // the next SetController adds.
    m_ModelAnimator = nullptr;
    m_TransformDict.Reset();
    m_Layer = 0;
    m_DefaultWeaponTransform = nullptr;
    m_AttackWeaponTransform = nullptr;
    // A figure starts out visible for its next user, so its loads are not held back until someone
    // hides it.
    m_Visible = true;
    onMainLoaded = nullptr;
    // What the last user chose for the weapon does not carry over to the next one.
    m_WeaponPath.reset();
    m_DefaultWeaponMountName.reset();
    m_AttackWeaponMountName.reset();
    m_ControllerPath.reset();
    m_IsHideWeapon = false;
    // Given back, the figure is gone for scripts at once, whether the pool keeps it for a next user or not.
    Script::RetireUserdata(*this);
    Script::RetireUserdata(Owner());
    Resources::CResourceMgr::Inst().Destroy(&Owner());

    m_MainModelPath.reset();
    m_MainForceReload = false;
    m_IsMainDelayLoad = false;
    m_IsChildDelayLoad = false;
    m_EnableDelayLoad = true;
}

// A figure destroyed outright, not given back, stops its loads.
void CRenderObject::OnDestroy() {
    Core::CCoroutineMgr::Inst().CancelCoroutine(std::exchange(m_LoadMainCoroutine, nullptr));
    m_ChildName2ChildCoroutine.CancelAll();
}

} // namespace Quill::Render
