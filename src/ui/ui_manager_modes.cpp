/*
 * Changes what is visible of the windows already loaded, in three separate ways: by switching
 * their objects on and off through lists of names, by moving them to another layer, and by setting
 * the alpha of their first panel, at once or in a fade. The show mode selects which of the three
 * name lists counts. Changes of visibility are mostly announced with `ShowUIPreDraw`, whose
 * listeners may open or close windows, so the code works on copies and tests handles again after
 * an event. The rest gates the input of the UI camera and turns the screen between portrait and
 * landscape.
 */
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/tick_mgr.h"
#include "engine/clock.h"
#include "engine/screen.h"
#include "script/hotfix.h"
#include "toolkit/camera.h"
#include "toolkit/panel.h"
#include "toolkit/widget.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <cmath>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;
using Vellum::ToolkitPanel;

// Per second of game time.
constexpr float FADE_SPEED = 4;
// A fade this close to its end jumps there.
constexpr float FADE_SNAP = 0.1F;
// Width, then height. Landscape uses the same two the other way round.
constexpr int PORTRAIT_SIDES[] = {1080, 1920};

bool Listed(std::span<const std::string> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Keeps the order of first arrival and adds no name twice. `names` must not be a view of `list`,
// because growing the list may move its strings; the callers pass a copy.
void AddEach(std::vector<std::string>& list, std::span<const std::string> names) {
    for (const std::string& name : names) {
        if (!Listed(list, name))
            list.push_back(name);
    }
}

void RemoveEach(std::vector<std::string>& list, std::span<const std::string> names) {
    std::erase_if(list, [&](const std::string& name) { return Listed(names, name); });
}

// Null when no panel is in reach. A fade then completes at once, and a plain alpha change is left
// out.
ToolkitPanel* FirstPanel(SceneObject& view) {
    return view.GetComponent<ToolkitPanel>(SceneObject::Reach::ActiveChildren);
}

// The widgets' anchors are brought up to date once the layer change has settled.
void ReanchorSoon(SceneObject& view) {
    // A handle, because the window may be destroyed before the tick comes.
    const Handle<SceneObject> target = &view;
    Core::CTickMgr::Register(
        [target] {
            if (!target)
                return;
            for (const Ref<Vellum::ToolkitWidget>& widget :
                 target->GetComponents<Vellum::ToolkitWidget>(SceneObject::Reach::ActiveChildren))
                widget->ResetAndUpdateAnchors();
        },
        Core::ETickType::Once);
}

// The toolkit camera sits on the same object as `MainCamera`. Null when the manager, the camera or
// that component is missing, which the callers test for.
Vellum::ToolkitCamera* UICameraOf(const CUIManager* self) {
    Plinth::Camera* camera = self ? self->MainCamera.Get() : nullptr;
    return camera ? camera->Owner().GetComponent<Vellum::ToolkitCamera>() : nullptr;
}

} // namespace

// The event goes out before the object changes. A listener may destroy the window, so it is held
// by a handle and tested before it is switched. The event is sent even if the window is already in
// the wanted state.
void CUIManager::SetModuleActive(SceneObject& view, const std::string& name, bool show) {
    const Handle<SceneObject> alive = &view;
    Core::EventManager::Broadcast(Core::EnumEventType::ShowUIPreDraw, show, name);
    if (alive)
        alive->SetActive(show);
}

// Both shows and hides: with the names {A} and the windows A and B loaded, A is switched on and B
// off. Without names, every loaded window is switched off.
void CUIManager::HideUIExcept(std::span<const std::string> names) {
    showMode = ShowMode::HideExcept;
    // The names may be a view of the very list that is cleared next, as `HideExcepts` returns one,
    // so they are copied first.
    const std::vector<std::string> given(names.begin(), names.end());
    m_HideExcepts.clear();
    AddEach(m_HideExcepts, given);
    for (const View& view : LoadedSnapshot()) {
        if (view.object)
            SetModuleActive(*view.object, view.module->Name(), Listed(m_HideExcepts, view.module->Name()));
    }
}

// Only switches the listed windows off; the others stay as they are, including those switched off
// earlier. Without names the mode still changes, with an empty list, and no window is touched.
void CUIManager::ShowUIExcept(std::span<const std::string> names) {
    showMode = ShowMode::ShowExcept;
    const std::vector<std::string> given(names.begin(), names.end());
    m_ShowExcepts.clear();
    if (given.empty())
        return;
    AddEach(m_ShowExcepts, given);
    for (const View& view : LoadedSnapshot()) {
        if (view.object && Listed(m_ShowExcepts, view.module->Name()))
            SetModuleActive(*view.object, view.module->Name(), false);
    }
}

void CUIManager::ShowAll() {
    HOTFIX(CUIManager, ShowAll);
    showMode = ShowMode::Normal;
    m_HideExcepts.clear();
    m_ShowExcepts.clear();
    m_Hides.clear();
    for (const View& view : LoadedSnapshot()) {
        if (view.object)
            SetModuleActive(*view.object, view.module->Name(), true);
    }
}

void CUIManager::HideUI(std::span<const std::string> names) {
    ChangeShown(names, false);
}

void CUIManager::ShowUI(std::span<const std::string> names) {
    ChangeShown(names, true);
}

// Edits the list of the current mode, then applies it to the loaded windows. A window should be
// active when `listed == keptByName`, and every window whose wanted state equals `show` is
// switched, not only those just named. In normal mode with A hidden, `HideUI({B})` makes the list
// {A, B} and switches both off. In `HideExcept` mode with {A} kept, `HideUI({A})` empties the
// list, so all loaded windows are switched off.
void CUIManager::ChangeShown(std::span<const std::string> names, bool show) {
    if (names.empty())
        return;
    const std::vector<std::string> given(names.begin(), names.end());
    const bool keptByName = showMode == ShowMode::HideExcept;
    std::vector<std::string>& list = keptByName                         ? m_HideExcepts
                                     : showMode == ShowMode::ShowExcept ? m_ShowExcepts
                                                                        : m_Hides;
    // A shown name joins the list of kept names, or leaves a list of hidden ones; a hidden name the other way.
    if (keptByName == show)
        AddEach(list, given);
    else
        RemoveEach(list, given);
    for (const View& view : LoadedSnapshot()) {
        const bool listed = Listed(list, view.module->Name());
        if (view.object && (listed == keptByName) == show)
            SetModuleActive(*view.object, view.module->Name(), show);
    }
}

// Applies the current mode to a single window. It only ever switches off: a window that the mode
// allows is left as it is.
void CUIManager::SetShowMode(CUIModule& module, SceneObject& view) {
    const std::string& name = module.Name();
    const bool hide = showMode == ShowMode::ShowExcept   ? Listed(m_ShowExcepts, name)
                      : showMode == ShowMode::HideExcept ? !Listed(m_HideExcepts, name)
                                                         : Listed(m_Hides, name);
    if (hide)
        SetModuleActive(view, name, false);
}

// The layer is applied only to a window that is already loaded. One that is not goes through the
// ordinary `ShowView`, without it.
void CUIManager::ShowUI(CUIModule* module, int layer) {
    HOTFIX_AS(void, CUIManager, "ShowUI", module, layer);
    CUIManager* self = Instance();
    if (!self || !module)
        return;
    const View* view = self->Loaded(*module);
    if (!view) {
        self->ShowView(*module);
        return;
    }
    if (!view->object)
        return;
    Core::Extensions::SetLayerRecursively(*view->object, layer);
    ReanchorSoon(*view->object);
}

void CUIManager::HideUI(CUIModule* module, int layer) {
    HOTFIX_AS(void, CUIManager, "HideUI", module, layer);
    CUIManager* self = Instance();
    const View* view = self && module ? self->Loaded(*module) : nullptr;
    if (!view || !view->object)
        return;
    Core::Extensions::SetLayerRecursively(*view->object, layer);
    Core::EventManager::Broadcast(Core::EnumEventType::ShowUIPreDraw, false, module->Name());
}

// With `changeLayer` only the layer is touched here, otherwise only the alpha of the first panel,
// so a show needs the same flag as the hide it undoes. Also runs as the completion of a fade.
void CUIManager::ShownByLayer(CUIModule& module, SceneObject& view, bool changeLayer) {
    if (changeLayer) {
        Core::Extensions::SetLayerRecursively(view, UILayer);
        ReanchorSoon(view);
    } else if (ToolkitPanel* panel = FirstPanel(view)) {
        panel->SetAlpha(1);
    }
    Core::EventManager::Broadcast(Core::EnumEventType::ShowUIPreDraw, true, module.Name());
}

void CUIManager::HiddenByLayer(CUIModule& module, SceneObject& view, bool changeLayer) {
    if (changeLayer)
        Core::Extensions::SetLayerRecursively(view, UIHideLayer);
    else if (ToolkitPanel* panel = FirstPanel(view))
        panel->SetAlpha(0);
    Core::EventManager::Broadcast(Core::EnumEventType::ShowUIPreDraw, false, module.Name());
}

// Unlike `ShowUI` with a layer, this does not load a window that is missing; it does nothing then.
void CUIManager::ShowUIByChangeLayer(CUIModule* module, bool animated, bool bChangeLayer) {
    HOTFIX_STATIC(CUIManager, ShowUIByChangeLayer, module, animated, bChangeLayer);
    CUIManager* self = Instance();
    const View* view = self && module ? self->Loaded(*module) : nullptr;
    if (!view || !view->object)
        return;
    if (animated)
        self->DoFadeAni(*module, *view->object, 1, &CUIManager::ShownByLayer, bChangeLayer);
    else
        self->ShownByLayer(*module, *view->object, bChangeLayer);
}

void CUIManager::HideUIByChangeLayer(CUIModule* module, bool animated, bool bChangeLayer) {
    HOTFIX_STATIC(CUIManager, HideUIByChangeLayer, module, animated, bChangeLayer);
    CUIManager* self = Instance();
    const View* view = self && module ? self->Loaded(*module) : nullptr;
    if (!view || !view->object)
        return;
    if (animated)
        self->DoFadeAni(*module, *view->object, 0, &CUIManager::HiddenByLayer, bChangeLayer);
    else
        self->HiddenByLayer(*module, *view->object, bChangeLayer);
}

void CUIManager::ShowUIGroupByChangeLayer(EUIModuleGroup egroup, std::span<const std::string> excepts, bool animated,
                                          bool bChangeLayer) {
    CUIManager* self = Instance();
    if (!self)
        return;
    const std::vector<std::string> skipped(excepts.begin(), excepts.end());
    const std::span<const Ref<CUIModule>> group = self->GroupMembers(egroup);
    // Copied because each show sends an event whose listeners may change the groups. The
    // references also keep the modules alive through the loop.
    const std::vector<Ref<CUIModule>> members(group.begin(), group.end());
    for (const Ref<CUIModule>& member : members) {
        if (!Listed(skipped, member->Name()))
            ShowUIByChangeLayer(member.Get(), animated, bChangeLayer);
    }
}

void CUIManager::HideUIGroupByChangeLayer(EUIModuleGroup egroup, std::span<const std::string> excepts, bool animated,
                                          bool bChangeLayer) {
    CUIManager* self = Instance();
    if (!self)
        return;
    // Copied before the windows are closed, since closing may run callbacks that change whatever
    // `excepts` views.
    const std::vector<std::string> skipped(excepts.begin(), excepts.end());
    self->CloseAllPopupViews();
    const std::span<const Ref<CUIModule>> group = self->GroupMembers(egroup);
    const std::vector<Ref<CUIModule>> members(group.begin(), group.end());
    for (const Ref<CUIModule>& member : members) {
        if (!Listed(skipped, member->Name()))
            HideUIByChangeLayer(member.Get(), animated, bChangeLayer);
    }
}

void CUIManager::DoFadeAni(CUIModule& module, SceneObject& view, float alpha, Completion completion, bool changeLayer) {
    // Windows that share a name share one fade: the last request wins.
    const auto found = std::ranges::find(m_Module2Coroutines, module.Name(), &Fade::name);
    // A stopped fade does not reach its completion, so its layer change and event are dropped. The
    // panel keeps the alpha it had, and the new fade goes on from there. The slot is erased before
    // the stop, with `running` holding the routine meanwhile.
    if (found != m_Module2Coroutines.end()) {
        const Ref<Plinth::RunningRoutine> running = found->routine;
        m_Module2Coroutines.erase(found);
        if (running)
            running->Stop();
    }
    // The slot must exist before the start, because the first step runs inside `StartRoutine` and
    // may already finish and erase it.
    m_Module2Coroutines.push_back({module.Name(), nullptr});
    const Ref<Plinth::RunningRoutine> routine =
        StartRoutine(FadeRoutine(&module, &view, alpha, completion, changeLayer));
    // Searched for again, as the first step may have changed the vector. A slot that already has a
    // routine belongs to a newer fade, begun from the completion, and must not be overwritten.
    const auto slot = std::ranges::find(m_Module2Coroutines, module.Name(), &Fade::name);
    // A fade that ended in its first step has forgotten its slot already.
    if (slot != m_Module2Coroutines.end() && !slot->routine && routine && !routine->IsDone())
        slot->routine = routine;
}

// Takes a reference and a handle instead of plain references, because it runs on after `DoFadeAni`
// has returned: the module is kept alive, while the window may go at any time.
Routine CUIManager::FadeRoutine(Ref<CUIModule> module, Handle<SceneObject> view, float alpha, Completion completion,
                                bool changeLayer) {
    // The slot is forgotten before the completion runs, because the completion sends an event from
    // which a new fade of the same name may start; erasing afterwards would remove that one's
    // slot. If the window is gone, only the slot is cleared.
    const auto finish = [&] {
        std::erase_if(m_Module2Coroutines, [&](const Fade& fade) { return fade.name == module->Name(); });
        if (view)
            (this->*completion)(*module, *view, changeLayer);
    };
    ToolkitPanel* first = view ? FirstPanel(*view) : nullptr;
    const Handle<ToolkitPanel> panel = first;
    if (!panel) {
        finish();
        co_return;
    }
    // With frames of 0.04 seconds a step is 0.16, so a fade from 0 to 1 goes 0.16, 0.32 and on to
    // 0.96, where the remaining 0.04 is below the snap and the alpha is set to 1. The panel is
    // tested each round because the window may be destroyed between frames.
    while (panel && std::fabs(panel->Alpha() - alpha) > FADE_SNAP) {
        const float step = FADE_SPEED * Plinth::Clock::DeltaTime();
        const float now = panel->Alpha();
        panel->SetAlpha(now < alpha ? std::fmin(now + step, alpha) : std::fmax(now - step, alpha));
        co_yield nullptr;
    }
    if (panel)
        panel->SetAlpha(alpha);
    finish();
}

// Replaces the whole mask: with `UILayer` 5 it becomes 32 when allowed, and 0 when not. While
// `UILayer` is still -1 the mask is 0 too, which avoids a negative shift.
void CUIManager::AllowUIEvent(bool value) {
    if (Vellum::ToolkitCamera* camera = UICameraOf(Instance()))
        camera->eventReceiverMask = value && UILayer >= 0 ? 1 << UILayer : 0;
}

void CUIManager::SetBlockAllEvent(bool value) {
    AllowUIEvent(!value);
    s_BlockAllEvent = value;
}

bool CUIManager::MultiTouchEnabled() {
    const Vellum::ToolkitCamera* camera = UICameraOf(Instance());
    return camera && camera->allowMultiTouch;
}

void CUIManager::SetMultiTouchEnabled(bool value) {
    if (Vellum::ToolkitCamera* camera = UICameraOf(Instance()))
        camera->allowMultiTouch = value;
}

bool CUIManager::IsPortrait() {
    return Plinth::Screen::orientation == Plinth::ScreenOrientation::Portrait;
}

bool CUIManager::IsLandscape() {
    return Plinth::Screen::orientation == Plinth::ScreenOrientation::Landscape;
}

// Without a manager not even the orientation changes; without a root only its size is left out.
// The event comes last, so that listeners find the new orientation and size in place.
void CUIManager::ScreenToPortrait() {
    HOTFIX_STATIC(CUIManager, ScreenToPortrait);
    CUIManager* self = Instance();
    if (!self)
        return;
    Plinth::Screen::orientation = Plinth::ScreenOrientation::Portrait;
    if (Vellum::ToolkitRoot* root = self->MainRoot.Get()) {
        root->manualWidth = PORTRAIT_SIDES[0];
        root->manualHeight = PORTRAIT_SIDES[1];
    }
    Core::EventManager::Broadcast(Core::EnumEventType::ScreenOrientationChange);
}

void CUIManager::ScreenToLandscape() {
    HOTFIX_STATIC(CUIManager, ScreenToLandscape);
    CUIManager* self = Instance();
    if (!self)
        return;
    Plinth::Screen::orientation = Plinth::ScreenOrientation::Landscape;
    // The manual size becomes 1920 by 1080.
    if (Vellum::ToolkitRoot* root = self->MainRoot.Get()) {
        root->manualWidth = PORTRAIT_SIDES[1];
        root->manualHeight = PORTRAIT_SIDES[0];
    }
    Core::EventManager::Broadcast(Core::EnumEventType::ScreenOrientationChange);
}

} // namespace Quill::UI
