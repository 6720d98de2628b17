// The tree: making, moving, activating and destroying scene objects, and finding their components.

#include "engine/scene_object.h"

#include "base/text.h"
#include "engine/scene.h"
#include "script/class_info.h"

#include <fmt/core.h>

#include <algorithm>

namespace Plinth {
namespace {

std::vector<Ref<SceneObject>>& SceneRoots() {
    // Allocated once and never freed, so no scene object is destroyed by the teardown of statics
    // at exit.
    static auto& roots = *new std::vector<Ref<SceneObject>>;
    return roots;
}

} // namespace

const std::vector<Ref<SceneObject>>& Scene::Roots() {
    return SceneRoots();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    const Ref<SceneObject> object = CreateTemplate(std::move(name));
    EnterScene({object}, parent);
    // The reference outlives the local one because the parent's or the scene's list now owns the
    // object.
    return *object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name, SceneObject* parent) {
    auto object = Ref<SceneObject>::Adopt(new SceneObject);
    object->SetName(std::move(name));
    // A template without a parent is in no list, so there is nothing to link it to.
    if (parent)
        object->Link(parent);
    return object;
}

// Only a template goes without being destroyed first. Scripts may still hold parts of it.
SceneObject::~SceneObject() {
    Release();
}

// The children keep their template flag, and without a parent each is the root of its own tree.
// The heights cached here and above counted them, so these are forgotten.
std::vector<Ref<SceneObject>> SceneObject::TakeTemplateChildren() {
    for (const Ref<SceneObject>& child : m_Children)
        child->m_Parent = nullptr;
    ForgetHeight();
    return std::exchange(m_Children, {});
}

// Works in two rounds: all the trees are linked and their activity settled, and only then are
// components refreshed, since that may run callbacks. The list holds references, so a component
// that a callback removes stays valid until its turn.
void SceneObject::EnterScene(const std::vector<Ref<SceneObject>>& templates, SceneObject* parent) {
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject>& root : templates) {
        root->CheckNewParent(parent);
        // Must come before `Link`: a template with no parent has no sibling list, and `Link` needs
        // one.
        root->ForEachInTree([](SceneObject& object) { object.m_IsTemplate = false; });
        root->Link(parent);
        root->CollectActivityChanges(affected);
    }
    for (const Ref<Component>& component : affected)
        component->Refresh();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::COUNT)
        throw std::out_of_range(fmt::format("there is no layer {}", layer));
    m_Layer = layer;
    MarkChanged();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) == active)
        return;
    MarkChanged();
    RefreshActivity();
}

// The whole tree changes first, so that callbacks see it settled and may change it again.
void SceneObject::RefreshActivity() {
    // One list serves call after call, so that parking and reusing objects allocates nothing; a call made from a
    // callback finds it taken and makes its own.
    static std::vector<Ref<Component>> spare;
    std::vector<Ref<Component>> affected = std::move(spare);
    CollectActivityChanges(affected);
    for (const Ref<Component>& component : affected)
        component->Refresh();
    // Drops the references but keeps the capacity for the next call.
    affected.clear();
    spare = std::move(affected);
}

// Updates the cached activity from the top down and gathers the components of each object where it
// changed. A parent must be settled before its children, which read its flag.
void SceneObject::CollectActivityChanges(std::vector<Ref<Component>>& affected) {
    const bool active =
        m_ActiveSelf && !m_IsTemplate && !m_BeingDestroyed && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // Children depend on this object only through this flag, so where it stays the same nothing
    // below can change. Turning off a panel thus skips a child that was already off, with its
    // whole subtree.
    if (std::exchange(m_ActiveInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), m_Components.begin(), m_Components.end());
    for (const Ref<SceneObject>& child : m_Children)
        child->CollectActivityChanges(affected);
}

SceneObject& SceneObject::Root() {
    return m_Parent ? m_Parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlace) {
    if (parent == m_Parent)
        return;
    if (m_IsTemplate || m_BeingDestroyed)
        throw std::logic_error(fmt::format("\"{}\" cannot be moved: it is a template or being destroyed", Name()));
    CheckNewParent(parent);

    // `Unlink` erases the owner's reference, which may be the last one.
    const Ref<SceneObject> moving = this;
    // Working out the world place walks every ancestor: only a move that keeps it needs it.
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    // Read before `Unlink`, as the world place depends on the old ancestors.
    if (keepWorldPlace) {
        position = Position();
        rotation = Rotation();
        scale = WorldScale();
    }
    // Only the flag of a root counts, and a move clears it: an object that was kept, then put
    // under a parent and later taken out again, is no longer kept.
    m_KeptAcrossScenes = false;
    Unlink();
    Link(parent);
    if (keepWorldPlace) {
        const Vector3 outer = parent ? parent->WorldScale() : Vector3{1, 1, 1};
        // A world scale of 6 under an outer scale of 2 becomes a local 3. Under an outer scale of
        // 0 no local scale could restore it, so the 6 is used as it is.
        const auto within = [](float size, float outerSize) { return outerSize != 0 ? size / outerSize : size; };
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale({within(scale.x, outer.x), within(scale.y, outer.y), within(scale.z, outer.z)});
    }
    // Last, so that callbacks see the object in its final place.
    RefreshActivity();
}

// Raises before the caller has changed this object. It refuses a dead object, a parent that is a
// template or dying, a cycle, and too deep a tree.
void SceneObject::CheckNewParent(const SceneObject* parent) const {
    if (!IsAlive())
        Quill::RaiseNullObject();
    if (parent && (parent->m_IsTemplate || parent->m_BeingDestroyed))
        throw std::logic_error(
            fmt::format("\"{}\" takes no children: it is a template or being destroyed", parent->Name()));
    // Starts with the levels from this object down and adds one for each ancestor to come: a tree
    // of 3 levels under a parent on the second level gives 3 + 2 = 5. The limit also bounds the
    // recursion of the walks over a scene tree.
    int depth = Height();
    for (; parent; parent = parent->m_Parent, ++depth) {
        if (parent == this)
            throw std::logic_error(fmt::format("\"{}\" cannot become its own descendant", Name()));
    }
    if (depth > Quill::MAX_NESTING)
        throw std::length_error("scene objects nest too deeply");
}

// Kept until the tree below changes, so that moving a large tree again and again does not walk it each time.
int SceneObject::Height() const {
    if (m_Height == 0) {
        int below = 0;
        for (const Ref<SceneObject>& child : m_Children)
            below = std::max(below, child->Height());
        m_Height = below + 1;
    }
    return m_Height;
}

// An object whose height is known has known heights all the way down, so the first unknown one on the way up has
// unknown ones above it.
void SceneObject::ForgetHeight() {
    for (SceneObject* object = this; object && object->m_Height != 0; object = object->m_Parent)
        object->m_Height = 0;
}

// The list that owns this object: its parent's children or the scene's roots. Null for a
// parentless object that is a template or no longer alive.
std::vector<Ref<SceneObject>>* SceneObject::Siblings() const {
    if (m_Parent)
        return &m_Parent->m_Children;
    return m_IsTemplate || !IsAlive() ? nullptr : &SceneRoots();
}

// The object must be in no list yet. The parent is set first because `Siblings` goes by it, and
// the object becomes the last of its siblings.
void SceneObject::Link(SceneObject* parent) {
    m_Parent = parent;
    if (parent)
        parent->ForgetHeight();
    Siblings()->emplace_back(this);
    Moved();
}

// The caller must hold a reference, since the one erased here may be the last. Revisions and
// heights are updated first, while `m_Parent` still leads to the old ancestors.
void SceneObject::Unlink() {
    MarkChanged();
    if (m_Parent)
        m_Parent->ForgetHeight();
    if (std::vector<Ref<SceneObject>>* siblings = Siblings()) {
        // The newest are the likeliest to go, but for the oldest, which a queue of parked objects hands out first.
        if (siblings->front() == this) {
            siblings->erase(siblings->begin());
        } else {
            // The base of a reverse iterator lies one past its element, hence the step. With 4
            // siblings and this one at index 2, `found` is `rbegin() + 1`, and the base of the
            // next is `begin() + 2`. The object must be in the list.
            const auto found = std::find(siblings->rbegin(), siblings->rend(), this);
            siblings->erase(std::next(found).base());
        }
    }
    m_Parent = nullptr;
}

int SceneObject::SiblingIndex() const {
    const std::vector<Ref<SceneObject>>* siblings = Siblings();
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<Ref<SceneObject>>* siblings = Siblings();
    if (!siblings)
        return;
    const auto at = std::find(siblings->begin(), siblings->end(), this);
    // Out of range indices go to the nearest end: among 4 siblings, -1 becomes 0 and 99 becomes 3.
    const std::ptrdiff_t target = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(*siblings) - 1);
    // Staying in place changes no order.
    if (at == siblings->end() || at - siblings->begin() == target)
        return;
    const Ref<SceneObject> moving = this;
    siblings->erase(at);
    // The target counts in the list without the object, which gives the final index: moving A to 2
    // in A B C D leaves B C D, then B C A D.
    siblings->insert(siblings->begin() + target, moving);
    MarkChanged();
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty())
        return this;
    const std::string_view name = path.substr(0, path.find('/'));
    // Removes the name and its slash, if there is one: "Panel/Title" loses 6 characters and leaves
    // "Title", which then leaves the empty path, at which the child answers itself.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    for (const Ref<SceneObject>& child : m_Children) {
        // Siblings may share a name, so a match whose subtree lacks the rest of the path does not
        // end the search.
        if (SceneObject* found = child->Name() == name ? child->Find(path) : nullptr)
            return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindByName(std::string_view name) const {
    for (const Ref<SceneObject>& child : m_Children) {
        if (SceneObject* found = child->Name() == name ? child.Get() : child->FindByName(name))
            return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + Name() : Name();
}

void SceneObject::ForEachInTree(Quill::FunctionRef<void(SceneObject&)> visit) {
    visit(*this);
    for (const Ref<SceneObject>& child : m_Children)
        child->ForEachInTree(visit);
}

void SceneObject::MarkChanged() {
    for (SceneObject* object = this; object; object = object->m_Parent)
        ++object->m_Revision;
}

Ref<Component> SceneObject::AddComponent(const Script::ClassInfo& type) {
    if (!type.create || !type.IsA(&Script::ClassOf<Component>()))
        throw std::invalid_argument(fmt::format("{} is not a component that can be added", type.ShortName()));
    Ref<Component> component = type.create().As<Component>();
    Attach(component);
    return component;
}

// The component has its owner and is in the list before `Refresh`, so callbacks run from there can
// already find it.
void SceneObject::Attach(const Ref<Component>& component) {
    if (m_BeingDestroyed)
        throw std::logic_error(fmt::format("\"{}\" takes no components: it is being destroyed", Name()));
    component->m_Owner = this;
    m_Components.push_back(component);
    MarkChanged();
    component->Refresh();
}

bool SceneObject::Search(Reach reach, Quill::FunctionRef<bool(Component&)> accept) {
    if (std::ranges::any_of(m_Components, [&](const Ref<Component>& component) { return accept(*component); }))
        return true;
    if (reach == Reach::Parents)
        return m_Parent && m_Parent->Search(reach, accept);
    // Tests the child's own switch, not its activity in the hierarchy, so that `ActiveChildren`
    // also works inside templates and inactive trees. The object where the search starts is
    // searched even when it is off.
    return reach != Reach::Self && std::ranges::any_of(m_Children, [&](const Ref<SceneObject>& child) {
               return (child->m_ActiveSelf || reach == Reach::AllChildren) && child->Search(reach, accept);
           });
}

Component* SceneObject::GetComponent(const Script::ClassInfo& type, Reach reach) {
    Component* found = nullptr;
    Search(reach, [&](Component& component) {
        // Assigned for each component tried, so a rejected one leaves null behind and the result
        // is null when none matches.
        found = Script::ClassInfo::Of(component).IsA(&type) ? &component : nullptr;
        return found != nullptr;
    });
    return found;
}

std::vector<Ref<Component>> SceneObject::GetComponents(const Script::ClassInfo& type, Reach reach) {
    std::vector<Ref<Component>> found = GetComponents<Component>(reach);
    std::erase_if(found,
                  [&](const Ref<Component>& component) { return !Script::ClassInfo::Of(*component).IsA(&type); });
    return found;
}

// Every callback runs while the whole tree is still alive and in its place.
void SceneObject::Dismantle() {
    // Marks the whole tree before any callback runs, so that none can attach components or
    // children to it. The mark also makes `RefreshActivity` turn everything in it inactive.
    ForEachInTree([](SceneObject& object) { object.m_BeingDestroyed = true; });
    RefreshActivity();
    for (const Ref<Component>& component : GetComponents<Component>(Reach::AllChildren))
        component->Retire();
    // Must come before `Release`: a root that is no longer alive has no sibling list, and would
    // stay among the scene's roots.
    Unlink();
    Release();
}

// A scene object comes here from `Dismantle` and again from its destructor. The lists are taken
// out before they are walked, so the second time there is nothing left in them.
void SceneObject::Release() {
    for (const Ref<Component>& component : std::exchange(m_Components, {})) {
        component->m_BeingDestroyed = true;
        component->Invalidate();
    }
    m_Height = 0;
    for (const Ref<SceneObject>& child : std::exchange(m_Children, {})) {
        // Others may hold a child for longer than this object lives, so its plain pointer to the
        // parent must go.
        child->m_Parent = nullptr;
        child->Release();
    }
    m_BeingDestroyed = true;
    Invalidate();
}

} // namespace Plinth
