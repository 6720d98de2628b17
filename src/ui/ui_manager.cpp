/*
 * Opens, stacks, caches and closes windows, each identified by its CUIModule descriptor. A show
 * request looks in the loaded list, then in the cache, and only then starts a load routine; all
 * three ways end in OnViewLoadFinish, which registers the window, parents it, numbers its panels,
 * initialises it and sends the events. Closing takes the module off the stack and the loaded list,
 * then either hides the object in the cache or destroys it. The order of the popup stack decides
 * both panel depths and which window the guide event names. The static entry points forward to the
 * current instance and do nothing without one.
 */
#include "ui/ui_manager.h"

#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "engine/scene.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "toolkit/panel.h"
#include "ui/base_wnd.h"
#include "ui/loading_wnd.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;
using Vellum::ToolkitPanel;

constexpr int BRING_TO_TOP_DEPTH = 400;

void Announce(bool shown, const std::string& name) {
    // One event type serves opening and closing; the flag tells them apart.
    Core::EventManager::Broadcast(Core::EnumEventType::ShowUIPreDraw, shown, name);
}

std::vector<Ref<ToolkitPanel>> PanelsOf(SceneObject& view) {
    std::vector<Ref<ToolkitPanel>> panels = view.GetComponents<ToolkitPanel>(SceneObject::Reach::AllChildren);
    // A count out of range is only logged; the panels are returned all the same.
    if (panels.empty() || static_cast<int>(panels.size()) > CUIManager::MAX_PANELS_PER_WINDOW)
        Core::CLogMgr::LogError("number of panels in one Wnd should in range(1,35)!");
    // Callers hand out new depths in this order, so sorting by the current depth keeps a window's
    // panels layered as they were. The stable sort leaves panels of equal depth in the order they
    // were found.
    std::ranges::stable_sort(panels, {}, [](const Ref<ToolkitPanel>& panel) { return panel->Depth(); });
    return panels;
}

SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
    const auto& children = parent.Children();
    const auto found =
        std::ranges::find_if(children, [&](const Ref<SceneObject>& child) { return child->Name() == name; });
    return found == children.end() ? nullptr : found->Get();
}

int LayerNamed(std::string_view name) {
    return Plinth::Layers::NameToLayer(name);
}

// Listed once whichever manager registers it, so that only the last manager to go takes it away.
void LoadUIFinished() {
    if (CLoadingWnd* loading = CLoadingWnd::Inst())
        loading->LoadUIFinished();
}

} // namespace

void CUIManager::OnCreate() {
    // The newest manager wins: an earlier one has its owner destroyed, and s_Instance moves on at
    // once.
    if (CUIManager* other = s_Instance.Get(); other && other != this)
        other->Owner().Destroy();
    s_Instance = this;
    SetCurrent(this);
    UILayer = LayerNamed("UI");
    UIHideLayer = LayerNamed("UIHide");
    CutSceneLayer = LayerNamed("CutSceneUI");
    InitUIGroups();
    Core::EventManager::AddListener<>(Core::EnumEventType::ViewLoadingQueueFinish, &LoadUIFinished);
}

void CUIManager::OnDestroy() {
    // A manager that replaced this one is destroyed later, and keeps its place.
    if (s_Instance.Get() == this) {
        s_Instance = nullptr;
        Core::EventManager::RemoveListener<>(Core::EnumEventType::ViewLoadingQueueFinish, &LoadUIFinished);
    }
    CloseAllViews();
    m_LoadedUIs.clear();
    m_CachedUIs.clear();
}

void CUIManager::InitUIGroups() {
    // Groups set up without members load nothing, so ShowViews reports them as finished straight
    // away.
    m_UIGroups = {{EUIModuleGroup::ENone, {}},
                  {EUIModuleGroup::ELoginUI, {&CUIResources::LoginWnd()}},
                  {EUIModuleGroup::EGameUI, {}}};
}

// Returns a view into m_UIGroups, empty for an unknown group. It is valid only while the groups
// stay unchanged, so code that shows or closes windows while walking it needs a copy.
std::span<const Ref<CUIModule>> CUIManager::GroupMembers(EUIModuleGroup group) const {
    const auto found = std::ranges::find(m_UIGroups, group, &Group::group);
    return found == m_UIGroups.end() ? std::span<const Ref<CUIModule>>() : found->members;
}

// Matches by descriptor address, not by name. The pointer leads into the m_LoadedUIs vector, so
// adding or erasing an entry can leave it dangling; take what is needed from it first.
CUIManager::View* CUIManager::Loaded(const CUIModule& module) {
    const auto found = std::ranges::find_if(m_LoadedUIs, [&](const View& view) { return view.module == &module; });
    return found == m_LoadedUIs.end() ? nullptr : &*found;
}

const CUIManager::View* CUIManager::Loaded(const CUIModule& module) const {
    return const_cast<CUIManager*>(this)->Loaded(module);
}

CUIManager::View* CUIManager::Cached(const CUIModule& module) {
    const auto found = std::ranges::find_if(m_CachedUIs, [&](const View& view) { return view.module == &module; });
    return found == m_CachedUIs.end() ? nullptr : &*found;
}

bool CUIManager::Loading(const CUIModule& module) const {
    return m_Loading.Contains(&module);
}

void CUIManager::ShowUI(CUIModule* module) {
    HOTFIX_STATIC(CUIManager, ShowUI, module);
    if (CUIManager* self = Instance(); self && module)
        self->ShowView(*module);
}

void CUIManager::CloseUI(CUIModule* module, bool ignore_dont_destroy) {
    HOTFIX_STATIC(CUIManager, CloseUI, module, ignore_dont_destroy);
    CUIManager* self = Instance();
    if (!self || !module)
        return;
    // Without force, a window marked DontDestroy ends up in the cache; ClearCache then destroys it
    // there if the caller asked to ignore the mark.
    self->CloseView(*module, false);
    if (ignore_dont_destroy)
        self->ClearCache(*module);
}

void CUIManager::ShowOrCloseUI(CUIModule* module) {
    HOTFIX_STATIC(CUIManager, ShowOrCloseUI, module);
    // A window still loading counts as open, so a second toggle cancels the load instead of asking
    // for it again.
    if (IsLoaded(module) || IsLoading(module))
        CloseUI(module, false);
    else
        ShowUI(module);
}

bool CUIManager::IsLoaded(CUIModule* moudle) {
    CUIManager* self = Instance();
    // Only the entry counts, not whether its object is visible. A window hidden in the cache has
    // no entry here and is reported as not loaded.
    return self && moudle && self->Loaded(*moudle);
}

bool CUIManager::IsWndLoaded(CUIModule* module) {
    return IsLoaded(module);
}

bool CUIManager::IsLoading(CUIModule* module) {
    CUIManager* self = Instance();
    return self && module && self->Loading(*module);
}

void CUIManager::ShowUIGroup(EUIModuleGroup egroup) {
    HOTFIX_STATIC(CUIManager, ShowUIGroup, egroup);
    if (CUIManager* self = Instance())
        self->ShowViews(egroup);
}

void CUIManager::CloseUIGroup(EUIModuleGroup egroup) {
    HOTFIX_STATIC(CUIManager, CloseUIGroup, egroup);
    if (CUIManager* self = Instance())
        self->CloseViews(egroup);
}

Plinth::Camera* CUIManager::UIMainCamera() {
    CUIManager* self = Instance();
    return self ? self->MainCamera.Get() : nullptr;
}

void CUIManager::BringToTop(SceneObject* go) {
    HOTFIX_STATIC(CUIManager, BringToTop, go);
    if (!go || !Instance())
        return;
    // Numbers from a fixed start and leaves m_BaseDepth alone, so these depths last only until the
    // next ResetDepth of the same window.
    int depth = BRING_TO_TOP_DEPTH;
    for (const Ref<ToolkitPanel>& panel : PanelsOf(*go))
        panel->SetDepth(++depth);
}

void CUIManager::ShowView(CUIModule& module) {
    // A window already open goes through the whole finish path again, which moves it to the top of
    // the stack and initialises it anew.
    if (const View* view = Loaded(module)) {
        OnViewLoadFinish(&module, view->object.Get());
        return;
    }
    if (const View* view = Cached(module)) {
        OnViewLoadFinish(&module, view->object.Get());
        return;
    }
    if (Loading(module))
        return;
    // A template that the cache still holds finishes the whole show inside this call.
    m_Loading.Start(*this, &module, LoadViewAsync(&module));
}

// The descriptor is taken as a Ref by value, so the coroutine itself keeps it alive across the
// wait.
Routine CUIManager::LoadViewAsync(Ref<CUIModule> module) {
    const Ref<Core::WaitForResourceLoad> load =
        Resources::CResourceMgr::Inst().Load<SceneObject>(module->Path(), true, false);
    co_yield load;
    Ref<SceneObject> view;
    if (const Ref<SceneObject> prefab = load->Resource.As<SceneObject>()) {
        view = prefab->Instantiate();
        view->SetLocalRotation({});
    }
    // Called with null as well when the resource is missing or of another type, so that the module
    // still leaves the loading list.
    OnViewLoadFinish(module.Get(), view.Get());
}

void CUIManager::OnViewLoadFinish(CUIModule* module, SceneObject* view) {
    HOTFIX(CUIManager, OnViewLoadFinish, module, view);
    if (!module)
        return;
    // Holds the descriptor while the lists change and listeners run.
    const Ref<CUIModule> keep = module;
    // Must come before the group check below, which would otherwise find this module still loading
    // and hold the event back. The call may come from the module's own load routine, so the entry
    // is forgotten, not cancelled.
    m_Loading.Forget(module);

    // Sent before the window is registered: listeners of 93 see the group's last window as not yet loaded.
    const std::span<const Ref<CUIModule>> group = GroupMembers(m_CurGroup);
    const bool hasEntry = std::ranges::find(m_UIGroups, m_CurGroup, &Group::group) != m_UIGroups.end();
    // With A and B of the current group loading, the end of A sends nothing and the end of B sends
    // the event. A failed load counts as ended too, since the view is tested only afterwards.
    // Showing a member again later can send the event once more.
    if (hasEntry && std::ranges::find(group, keep) != group.end() &&
        std::ranges::none_of(group, [&](const Ref<CUIModule>& member) { return Loading(*member); }))
        Core::EventManager::Broadcast(Core::EnumEventType::ViewLoadingQueueFinish);

    if (!view) {
        Core::CLogMgr::LogError("Load UIModule Error:" + module->Path());
        return;
    }
    const Ref<SceneObject> object = view;
    // A module moves from the cache to the loaded list here, so it does not stay in both.
    std::erase_if(m_CachedUIs, [&](const View& each) { return each.module == module; });
    if (!Loaded(*module))
        m_LoadedUIs.push_back({keep, object.Get()});

    // DO_NOT_CARE, or a root that is not set, leaves the object under its present parent.
    SceneObject* parent = nullptr;
    switch (module->Type()) {
    case UIParentType::BG_UI_ROOT:
        parent = BgUIRoot.Get();
        break;
    case UIParentType::BASE_UI_ROOT:
        parent = BaseUIRoot.Get();
        break;
    case UIParentType::POP_UI_ROOT:
        parent = PopUIRoot.Get();
        break;
    case UIParentType::DO_NOT_CARE:
        break;
    }
    if (parent)
        object->SetParent(parent, false);
    // Push ignores a module without a loaded entry, so the registration above has to come first.
    Push(*module);
    object->SetLocalScale({1, 1, 1});
    object->SetLocalPosition({});
    // Windows coming back from the cache were deactivated by CloseView.
    if (!object->ActiveSelf())
        object->SetActive(true);
    // A window under an inactive parent is opened without being announced.
    if (object->ActiveInHierarchy())
        Announce(true, module->Name());

    // Runs on every show, also for cached and already open windows, so Init has to cope with being
    // called repeatedly on one object. Windows without a CBaseWnd skip it.
    if (const Ref<CBaseWnd> wnd = object->GetComponent<CBaseWnd>()) {
        wnd->WndModule = module;
        wnd->CallOffClose();
        wnd->PreInit();
        wnd->ConfigWndType(true);
        wnd->Init();
        wnd->DoPlayOpenSound();
    }
    SetShowMode(*module, *object);
    ProcessShowUI(*module);
}

void CUIManager::Push(CUIModule& module) {
    const View* view = Loaded(module);
    if (!view)
        return;
    const Ref<CUIModule> keep = &module;
    // Taking the old entry out first keeps a module on the stack at most once and moves a window
    // shown again to the top.
    std::erase(m_PopupUIStack, keep);
    m_PopupUIStack.push_back(keep);
    if (!module.DontResetDepth() && view->object)
        ResetDepth(*view->object);
}

std::vector<Ref<CUIModule>> CUIManager::Pop(CUIModule& module) {
    std::vector<Ref<CUIModule>> removed;
    // Walks backwards so that erasing does not shift entries still to be visited. The returned
    // Refs keep the descriptors alive for the rest of the close.
    for (std::size_t i = m_PopupUIStack.size(); i-- > 0;) {
        if (m_PopupUIStack[i] == &module) {
            removed.push_back(m_PopupUIStack[i]);
            m_PopupUIStack.erase(m_PopupUIStack.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return removed;
}

void CUIManager::ResetDepth(SceneObject& view) {
    const std::vector<Ref<ToolkitPanel>> panels = PanelsOf(view);
    const int count = static_cast<int>(panels.size());
    // Checks the room for the panels plus the reserve before numbering anything. When it runs out,
    // the whole stack is renumbered from MIN_DEPTH, bottom to top, which closes the gaps that
    // closed windows left behind. Windows with DontResetDepth are skipped and keep their depths.
    if (m_BaseDepth + RESERVED_DEPTH_NUM + count > MAX_DEPTH) {
        // The nested calls below come back through this function; the flag stops them from
        // starting another pass, which could recurse without end.
        if (!m_Repacking) {
            // The window being pushed is on the stack already, so it is numbered in this pass too.
            m_Repacking = true;
            m_BaseDepth = MIN_DEPTH;
            const std::vector<Ref<CUIModule>> stack = m_PopupUIStack;
            for (const Ref<CUIModule>& each : stack) {
                const View* shown = Loaded(*each);
                if (!each->DontResetDepth() && shown && shown->object)
                    ResetDepth(*shown->object);
            }
            m_Repacking = false;
            return;
        }
        // Repacking cannot fit the stack either: number on past the limit rather than start again.
        Core::CLogMgr::LogError(
            fmt::format("the window stack needs depths past {} for \"{}\"", MAX_DEPTH, view.Name()));
    }
    // From a base of 100, three panels get 101, 102 and 103, and the base moves on to 103 plus the
    // reserve, which leaves a gap before the next window.
    for (const Ref<ToolkitPanel>& panel : panels)
        panel->SetDepth(++m_BaseDepth);
    m_BaseDepth += RESERVED_DEPTH_NUM;
}

void CUIManager::CloseView(CUIModule& module, bool force) {
    const Ref<CUIModule> keep = &module;
    // Otherwise a load still under way would open the window after it was closed.
    m_Loading.Cancel(&module);
    std::vector<Ref<CUIModule>> closing = Pop(module);
    // The module may be off the stack already, as when CloseAllPopupViews has emptied it, and its
    // window must still be closed.
    if (closing.empty())
        closing.push_back(keep);
    for (const Ref<CUIModule>& each : closing) {
        const View* view = Loaded(*each);
        if (!view)
            continue;
        // Copied out first, because the erase below invalidates view.
        const Handle<SceneObject> object = view->object;
        std::erase_if(m_LoadedUIs, [&](const View& entry) { return entry.module == each; });
        if (!object)
            continue;
        if (s_EnableCallOnWillClose) {
            if (const Ref<CBaseWnd> wnd = object->GetComponent<CBaseWnd>())
                wnd->OnWillClose();
        }
        // Tested again because OnWillClose may have destroyed the object.
        if (!object)
            continue;
        // Force overrides DontDestroy and destroys the window instead of caching it.
        if (each->DontDestroy() && !force) {
            object->SetActive(false);
            if (!Cached(*each))
                m_CachedUIs.push_back({each, object});
        } else {
            object->Destroy();
        }
    }
    // Both steps run even if nothing was open; the guide event is then held back when the top
    // window has not changed.
    Announce(false, module.Name());
    ProcessHideUI();
}

void CUIManager::ClearCache(CUIModule& module) {
    const auto found = std::ranges::find_if(m_CachedUIs, [&](const View& view) { return view.module == &module; });
    if (found == m_CachedUIs.end())
        return;
    // The handle is copied before the erase invalidates found, and the entry is gone before the
    // object is destroyed.
    const Handle<SceneObject> object = found->object;
    m_CachedUIs.erase(found);
    if (object)
        object->Destroy();
}

void CUIManager::StopLoadingUIs() {
    m_Loading.CancelAll();
}

void CUIManager::CloseAllViews() {
    StopLoadingUIs();
    // The list is emptied before the first Destroy, so code running during destruction finds no
    // loaded windows and cannot disturb this loop. This way skips CloseView: no OnWillClose, no
    // close events, and DontDestroy does not hold a window back.
    const std::vector<View> views = std::exchange(m_LoadedUIs, {});
    m_PopupUIStack.clear();
    for (const View& view : views) {
        if (view.object)
            view.object->Destroy();
    }
}

void CUIManager::CloseViewsWhenAcrossScene() {
    StopLoadingUIs();
    std::vector<Ref<CUIModule>> closing;
    // The matching modules leave the stack together before any is closed, so the guide event is
    // not sent for a window that is about to go as well.
    std::erase_if(m_PopupUIStack, [&](const Ref<CUIModule>& each) {
        if (!each->CloseWhenAcrossScene())
            return false;
        closing.push_back(each);
        return true;
    });
    for (const Ref<CUIModule>& each : closing)
        CloseView(*each, true);
    // Catches base windows that are loaded but not on the stack. Each close changes the loaded
    // list, hence the snapshot and the renewed Loaded test. As above, force destroys them even
    // when marked DontDestroy.
    for (const View& view : LoadedSnapshot()) {
        if (view.module->Type() == UIParentType::BASE_UI_ROOT && view.module->CloseWhenAcrossScene() &&
            Loaded(*view.module))
            CloseView(*view.module, true);
    }
}

void CUIManager::CloseAllPopupViews() {
    HOTFIX(CUIManager, CloseAllPopupViews);
    // Collected first, because cancelling while walking m_Loading would change it under the loop.
    // Only loads of popup type are cancelled, while the stack below is closed whatever the type.
    std::vector<const CUIModule*> cancelled;
    for (const auto& [module, routine] : m_Loading) {
        if (module->Type() == UIParentType::POP_UI_ROOT)
            cancelled.push_back(module);
    }
    for (const CUIModule* module : cancelled)
        m_Loading.Cancel(module);
    // Closes from the top down. With the stack emptied beforehand, ProcessHideUI finds no top
    // window and names "UIRoot" at once, instead of naming each window that a close uncovers.
    std::vector<Ref<CUIModule>> closing(m_PopupUIStack.rbegin(), m_PopupUIStack.rend());
    m_PopupUIStack.clear();
    for (const Ref<CUIModule>& each : closing)
        CloseView(*each, false);
}

void CUIManager::ShowViews(EUIModuleGroup group) {
    // A copy: showing may change the groups through scripts.
    const std::vector<Ref<CUIModule>> members(GroupMembers(group).begin(), GroupMembers(group).end());
    // Nothing will load, so the finish event is sent here. Windows already open stay open.
    if (members.empty()) {
        m_CurGroup = group;
        Core::EventManager::Broadcast(Core::EnumEventType::ViewLoadingQueueFinish);
        return;
    }
    // Showing the current group again keeps the windows that survive a scene change; switching to
    // another group clears them all.
    if (group == m_CurGroup) {
        CloseViewsWhenAcrossScene();
    } else {
        CloseAllViews();
        // Set before any member is shown, since OnViewLoadFinish checks its module against the
        // current group.
        m_CurGroup = group;
    }
    for (const Ref<CUIModule>& member : members)
        ShowUI(member.Get());
}

void CUIManager::CloseViews(EUIModuleGroup group) {
    const std::vector<Ref<CUIModule>> members(GroupMembers(group).begin(), GroupMembers(group).end());
    for (const Ref<CUIModule>& member : members)
        CloseUI(member.Get(), false);
}

CUIModule* CUIManager::GetTopPopUI() const {
    for (auto each = m_PopupUIStack.rbegin(); each != m_PopupUIStack.rend(); ++each) {
        const View* view = Loaded(**each);
        // Entries whose window is not loaded or whose object is gone are passed over, so the
        // result can lie below the top of the stack.
        if (view && view->object)
            return each->Get();
    }
    return nullptr;
}

void CUIManager::ProcessShowUI(CUIModule& module) {
    CUIModule* top = GetTopPopUI();
    // If a window opened another one during its own initialisation, that one is on top by now and
    // this name is not sent.
    if (!top || top == &module)
        BroadcastGuideEvent(module.Name());
}

void CUIManager::ProcessHideUI() {
    CUIModule* top = GetTopPopUI();
    BroadcastGuideEvent(top ? top->Name() : std::string("UIRoot"));
}

void CUIManager::BroadcastGuideEvent(const std::string& name) {
    if (name == m_PreGuideEvent)
        return;
    // Stored before the broadcast, so a listener that shows or closes windows is compared with the
    // new name.
    m_PreGuideEvent = name;
    Core::EventManager::Broadcast(Core::EnumEventType::Guide_ChangeView, name);
}

// Two descriptors may share a name; any of their windows counts.
bool CUIManager::IsWindowShown(const std::string& name) const {
    return std::ranges::any_of(m_LoadedUIs, [&](const View& view) {
        return view.module->Name() == name && view.object && view.object->ActiveInHierarchy();
    });
}

SceneObject* CUIManager::GetStagel(const CUIModule* module) const {
    const View* view = module ? Loaded(*module) : nullptr;
    return view ? view->object.Get() : nullptr;
}

SceneObject* CUIManager::GetStagel(std::string_view moduleName) const {
    const auto found =
        std::ranges::find_if(m_LoadedUIs, [&](const View& view) { return view.module->Name() == moduleName; });
    return found == m_LoadedUIs.end() ? nullptr : found->object.Get();
}

// Ordered from bottom to top, so the last element is the topmost window. The pointers are plain
// and do not keep the descriptors alive.
std::vector<CUIModule*> CUIManager::PopupUIStack() const {
    std::vector<CUIModule*> modules;
    modules.reserve(m_PopupUIStack.size());
    for (const Ref<CUIModule>& each : m_PopupUIStack)
        modules.push_back(each.Get());
    return modules;
}

std::vector<CUIModule*> CUIManager::LoadedUIs() const {
    std::vector<CUIModule*> modules;
    modules.reserve(m_LoadedUIs.size());
    for (const View& each : m_LoadedUIs)
        modules.push_back(each.module.Get());
    return modules;
}

bool CUIManager::IsCachedView(const SceneObject& view) const {
    return std::ranges::any_of(m_CachedUIs, [&](const View& cached) { return cached.object.Get() == &view; });
}

std::vector<CUIModule*> CUIManager::CachedUIs() const {
    std::vector<CUIModule*> modules;
    modules.reserve(m_CachedUIs.size());
    for (const View& each : m_CachedUIs)
        modules.push_back(each.module.Get());
    return modules;
}

SceneObject* CUIManager::GetViewGo(const NullableText& viewPath) const {
    if (!viewPath || viewPath->empty())
        return nullptr;
    const std::string_view path = *viewPath;
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // "Bag/List/#2" gives the window name "Bag" and the segments "List" and "#2": a direct child
    // by name, then the third child of that, as indexes start at 0.
    std::vector<std::string_view> segments;
    for (std::size_t at = slash; at != std::string_view::npos;) {
        const std::size_t next = path.find('/', at + 1);
        segments.push_back(path.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
        at = next;
    }
    // Several loaded windows may share the name; the first in which the whole path resolves wins.
    for (const View& view : LoadedSnapshot()) {
        if (view.module->Name() != name || !view.object)
            continue;
        SceneObject* at = view.object.Get();
        for (std::size_t i = 0; at && i < segments.size(); ++i) {
            const std::string_view segment = segments[i];
            if (segment.starts_with('#')) {
                // A "#" that is no decimal index walks nowhere.
                std::size_t index = 0;
                const auto [end, error] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), index);
                // The digits must fill the segment, so "#2x" is refused and not read as 2.
                const bool number =
                    error == std::errc() && end == segment.data() + segment.size() && segment.size() > 1;
                if (!number || index >= at->Children().size()) {
                    // A bad index in the middle of the path ends the whole search, whereas one in
                    // the last segment only rules out this window and lets the next of the same
                    // name be tried.
                    if (i + 1 < segments.size())
                        return nullptr;
                    at = nullptr;
                    break;
                }
                at = at->Children()[index].Get();
            } else {
                at = ChildNamed(*at, segment);
            }
        }
        if (at)
            return at;
    }
    return nullptr;
}

SceneObject* CUIManager::GetGuideGo(const NullableText& guidePath) const {
    if (!guidePath || guidePath->empty())
        return nullptr;
    const std::string_view methodPath = *guidePath;
    const std::size_t dot = methodPath.find('.');
    const std::string_view name = methodPath.substr(0, dot);
    std::string method;
    // "Bag.GetButton(1)" splits into the window "Bag" and the method "GetButton"; the part from
    // the bracket on is dropped.
    if (dot != std::string_view::npos) {
        const std::size_t open = methodPath.find('(', dot + 1);
        // Without a "(" the method is the rest of the text.
        method = std::string(methodPath.substr(dot + 1, open == std::string_view::npos ? open : open - dot - 1));
    }
    for (const View& view : LoadedSnapshot()) {
        if (view.module->Name() != name || !view.object)
            continue;
        if (dot == std::string_view::npos)
            return view.object.Get();
        // The first matching window with a CBaseWnd settles the answer, even if that is null.
        if (CBaseWnd* wnd = view.object->GetComponent<CBaseWnd>())
            return wnd->GetGuideGo(method);
    }
    if (!BaseUIRoot)
        return nullptr;
    // No window answered, so the children of the base root are tried, on a copy of the list. Here
    // the name only has to occur somewhere in the child's name: "Bag" also finds "MainBagPanel".
    const std::vector<Ref<SceneObject>> children = BaseUIRoot->Children();
    for (const Ref<SceneObject>& child : children) {
        if (child->Name().find(name) == std::string::npos)
            continue;
        // The qualified call runs CBaseWidget's own GetGuideGo, even where a derived widget
        // overrides it.
        if (CBaseWidget* widget = child->GetComponent<CBaseWidget>())
            return widget->CBaseWidget::GetGuideGo(method);
    }
    return nullptr;
}

} // namespace Quill::UI
