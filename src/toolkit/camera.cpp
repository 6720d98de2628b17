/*
 * Finds the collider that lies in front under a screen point and turns the dispatcher's pointer
 * and key events into `TouchHandler` calls on scene objects. `HitTest` tells the dispatcher what a
 * point touches, and `OnPointer` then passes each phase to `Press`, `Move`, `Release` or `Hover`,
 * with one `Pointer` record for each finger held. The list of running cameras, the selection and
 * the camera now sending are shared by all cameras. Handlers may destroy objects, change the
 * selection or disable the camera, so much of the state is updated before they are told, and
 * objects are held by handle across the calls.
 */
#include "toolkit/camera.h"

#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/screen.h"
#include "toolkit/panel.h"
#include "toolkit/widget.h"

#include <algorithm>
#include <climits>

namespace Vellum {
namespace {

namespace PointerDispatcher = Plinth::PointerDispatcher;
using Plinth::PointerEvent;
using Plinth::PointerPhase;

// Allocated once and never freed, so it can still be used while other statics are being destroyed
// at exit. `OnEnable` adds to it and `OnDisable` removes.
std::vector<Handle<ToolkitCamera>>& Cameras() {
    static auto& cameras = *new std::vector<Handle<ToolkitCamera>>;
    return cameras;
}

// The camera whose event is being told, so that handlers can ask which one it was.
Handle<ToolkitCamera> g_Sending;
Handle<SceneObject> g_Selected;

// Marks a camera as the sender for one scope. The destructor puts back the one before, so when a
// handler sets off an event of another camera, the outer event gets its own sender back
// afterwards.
class Sending {
public:
    explicit Sending(ToolkitCamera& camera) : m_Before(std::exchange(g_Sending, &camera)) {}
    ~Sending() { g_Sending = m_Before; }
    Sending(const Sending&) = delete;
    Sending& operator=(const Sending&) = delete;

private:
    Handle<ToolkitCamera> m_Before;
};

// Which of two hits lies in front for the player: panels first, then widgets, then distance.
struct Rank {
    int panelDepth = INT_MIN;
    int widgetDepth = INT_MIN;
    float distance = 0;

    // A later rule counts only when the earlier ones tie: panel 5 with widget 1 beats panel 3 with
    // widget 100. On a full tie neither is in front, so the hit found first stays.
    bool InFrontOf(const Rank& other) const {
        if (panelDepth != other.panelDepth)
            return panelDepth > other.panelDepth;
        if (widgetDepth != other.widgetDepth)
            return widgetDepth > other.widgetDepth;
        return distance < other.distance;
    }
};

int CameraDepth(const ToolkitCamera& camera) {
    const Plinth::Camera* seeing = camera.CachedCamera();
    return seeing ? seeing->Depth() : 0;
}

} // namespace

// Empty handles must go before the sort, which dereferences each one. The span views the shared
// list itself, so it doesn't outlast a camera being enabled or disabled, or another call that
// prunes or sorts. Depths are read anew on each call, so a changed depth takes effect here at
// once.
std::span<const Handle<ToolkitCamera>> ToolkitCamera::List() {
    auto& cameras = Cameras();
    std::erase_if(cameras, [](const Handle<ToolkitCamera>& each) { return !each; });
    std::ranges::stable_sort(cameras, std::greater{},
                             [](const Handle<ToolkitCamera>& each) { return CameraDepth(*each); });
    return cameras;
}

ToolkitCamera* ToolkitCamera::Current() {
    if (ToolkitCamera* sending = g_Sending.Get())
        return sending;
    const auto cameras = List();
    return cameras.empty() ? nullptr : cameras.front().Get();
}

Plinth::Camera* ToolkitCamera::CurrentCamera() {
    const ToolkitCamera* current = Current();
    return current ? current->CachedCamera() : nullptr;
}

// Layers are bits of a 32-bit mask, so a number outside 0 to 31 finds no camera.
ToolkitCamera* ToolkitCamera::FindCameraForLayer(int layer) {
    for (const Handle<ToolkitCamera>& each : List()) {
        const Plinth::Camera* seeing = each->CachedCamera();
        if (seeing && layer >= 0 && layer < 32 && seeing->SeesLayer(layer))
            return each.Get();
    }
    return nullptr;
}

// The first camera with a hit ends the search, so panel depths and distances are never compared
// between cameras.
bool ToolkitCamera::Raycast(Vector2 screenPoint) {
    for (const Handle<ToolkitCamera>& each : List()) {
        if (std::optional<RaycastHit> hit = each->Hit(screenPoint)) {
            lastHit = *hit;
            return true;
        }
    }
    lastHit = {};
    return false;
}

SceneObject* ToolkitCamera::SelectedObject() {
    return g_Selected.Get();
}

void ToolkitCamera::SetSelectedObject(SceneObject* selected) {
    if (g_Selected.Get() == selected)
        return;
    // Swapped before anyone is told, so a handler that asks for the selection in `OnSelect(false)`
    // already sees the new one. The handle keeps track of the old object in case it is destroyed.
    const Handle<SceneObject> before = std::exchange(g_Selected, selected);
    TouchHandler::Notify(before.Get(), [](TouchHandler& handler) { handler.OnSelect(false); });
    // Keys go to the selection through the camera that selected it, which hands the text on.
    ToolkitCamera* taking = Current();
    if (g_Selected && taking)
        PointerDispatcher::SetKeyboardFocus(taking);
    else if (dynamic_cast<ToolkitCamera*>(PointerDispatcher::KeyboardFocus()))
        PointerDispatcher::SetKeyboardFocus(nullptr);
    TouchHandler::Notify(g_Selected.Get(), [](TouchHandler& handler) { handler.OnSelect(true); });
}

Plinth::Camera* ToolkitCamera::CachedCamera() const {
    return Owner().GetComponent<Plinth::Camera>();
}

// Walks all running colliders and keeps the best by `Rank`. It changes no state, so callers that
// want `lastHit` updated do that themselves.
std::optional<ToolkitCamera::RaycastHit> ToolkitCamera::Hit(Vector2 screenPoint) const {
    const Plinth::Camera* seeing = CachedCamera();
    if (!IsActiveAndEnabled() || !seeing || !seeing->IsActiveAndEnabled() || Plinth::Screen::height <= 0)
        return std::nullopt;
    const Plinth::Ray ray = seeing->ScreenPointToRay(screenPoint, {Plinth::Screen::width, Plinth::Screen::height});
    // A layer must be in both masks. The default receiver mask of -1 has every bit set and leaves
    // the camera's own mask as it is.
    const int mask = eventReceiverMask & seeing->layerMask;
    const float reach = seeing->farPlane - seeing->nearPlane;
    std::optional<RaycastHit> best;
    Rank bestRank;
    for (const Handle<Plinth::BoxCollider>& each : Plinth::BoxCollider::Running()) {
        const Plinth::BoxCollider* collider = each.Get();
        if (!collider)
            continue;
        SceneObject& owner = collider->Owner();
        const int layer = owner.Layer();
        // The range is tested first because shifting a 32-bit value by a negative count or by 32
        // and more is undefined.
        if (layer < 0 || layer >= 32 || (mask >> layer & 1) == 0)
            continue;
        const std::optional<float> distance = collider->Raycast(ray.origin, ray.direction);
        if (!distance || *distance > reach)
            continue;
        const Vector3 point = ray.origin + ray.direction * *distance;
        const auto* widget = owner.GetComponent<ToolkitWidget>();
        // The widget's own panel is preferred; a collider without one searches from its object.
        // The clip test below takes four corners, so the point is passed four times as a quad of
        // no size.
        const ToolkitPanel* panel = widget && widget->Panel() ? widget->Panel() : ToolkitPanel::Find(owner);
        // What its panel clips away cannot be touched.
        if (panel && panel->HasClipping() && !panel->IsVisible(Corners{point, point, point, point}))
            continue;
        // A missing panel or widget counts as `INT_MIN`. A bare collider in panel 2 thus loses to
        // a widget of depth 0 in that panel, but beats everything in panel 1.
        const Rank rank{panel ? panel->Depth() : INT_MIN, widget ? widget->Depth() : INT_MIN, *distance};
        // The test for `best` is needed because an unset `Rank` has distance 0: a lone collider
        // with neither panel nor widget at distance 5 would not be in front of it and would be
        // lost.
        if (!best || rank.InFrontOf(bestRank)) {
            best = RaycastHit{each, point, *distance};
            bestRank = rank;
        }
    }
    return best;
}

// The order is fixed when the camera is enabled: depth 3 registers at `USER_INTERFACE` minus 3,
// and depth 150 is clamped to minus 99. A depth changed later reorders `List`, but not this
// registration.
void ToolkitCamera::OnEnable() {
    Cameras().push_back(this);
    // Deeper cameras draw over shallower ones, so they are asked first, and all before the canvas.
    PointerDispatcher::Register(*this, PointerDispatcher::USER_INTERFACE - std::clamp(CameraDepth(*this), -99, 99));
}

// Leaves the dispatcher and the list first, so handlers told below no longer find this camera in
// `List`, though `Current` still names it as the sender. Held objects hear the drag end and then
// the release, as in `Release`, but never a click.
void ToolkitCamera::OnDisable() {
    PointerDispatcher::Unregister(*this);
    std::erase(Cameras(), this);
    const Sending sending(*this);
    // What it holds lets go now; the dispatcher's later events for those fingers are ignored.
    for (Pointer& pointer : std::exchange(m_Pointers, {})) {
        if (pointer.ignored)
            continue;
        if (pointer.dragging)
            TouchHandler::Notify(pointer.pressed.Get(), [](TouchHandler& handler) { handler.OnDragEnd(); });
        TouchHandler::Notify(pointer.pressed.Get(), [](TouchHandler& handler) { handler.OnPress(false); });
    }
    Hover(nullptr);
    // Another receiver may have taken the focus since, and keeps it.
    if (PointerDispatcher::KeyboardFocus() == this)
        PointerDispatcher::SetKeyboardFocus(nullptr);
}

// Does two jobs each frame: drops the selection when a touch begins outside the UI, and times the
// tooltip of the hovered object.
void ToolkitCamera::OnUpdate() {
    const Sending sending(*this);
    // A finger that went down on something other than a UI camera's collider ends the selection.
    // Asked where it went down, not who holds it, so that a tap that is already over counts too.
    for (const Plinth::Touch& touch : Plinth::Input::Touches()) {
        if (touch.phase != Plinth::TouchPhase::Began)
            continue;
        const PointerDispatcher::Hit hit = PointerDispatcher::HitAt(touch.position);
        if (!dynamic_cast<ToolkitCamera*>(hit.tester.Get()))
            SetSelectedObject(nullptr);
    }
    if (!m_Hovered)
        return;
    const std::optional<Vector2> mouse = Plinth::Input::MousePosition();
    // Any movement closes the tooltip and restarts the wait. With a delay of 1, a mouse that came
    // to rest at 10.0 seconds brings the tooltip in the first frame at or after 11.0. The flag is
    // set before the handlers are told, so they hear it once per rest.
    if (mouse != m_HoverAt) {
        CloseTooltip();
        m_HoverAt = mouse;
        m_HoverSince = Plinth::Clock::RealTime();
    } else if (!m_TooltipShown && Plinth::Clock::RealTime() - m_HoverSince >= tooltipDelay) {
        m_TooltipShown = true;
        TouchHandler::Notify(m_Hovered.Get(), [](TouchHandler& handler) { handler.OnTooltip(true); });
    }
}

// Records the position and the hit even on a miss, so `lastHit` never keeps an older collider.
Quill::Object* ToolkitCamera::HitTest(Vector2 point) {
    lastEventPosition = point;
    const std::optional<RaycastHit> hit = Hit(point);
    lastHit = hit.value_or(RaycastHit{});
    return hit ? &hit->collider->Owner() : nullptr;
}

void ToolkitCamera::OnPointer(const PointerEvent& event, Quill::Object& hit) {
    if (!IsActiveAndEnabled())
        return;
    const Sending sending(*this);
    auto* target = dynamic_cast<SceneObject*>(&hit);
    switch (event.phase) {
    case PointerPhase::Pressed:
        if (target)
            Press(event, *target);
        return;
    case PointerPhase::Moved:
        // An ignored finger keeps its record, so its moves and its release are recognised and
        // dropped until it goes up.
        if (Pointer* pointer = PointerOf(event.finger); pointer && !pointer->ignored)
            Move(*pointer, event);
        return;
    case PointerPhase::Released:
    case PointerPhase::Cancelled:
        if (Pointer* pointer = PointerOf(event.finger)) {
            // Copied and erased before any handler runs. If one disables this camera, `OnDisable`
            // finds no record of this finger and can't tell the release a second time.
            Pointer ended = *pointer;
            std::erase_if(m_Pointers, [&](const Pointer& each) { return each.finger == event.finger; });
            if (!ended.ignored)
                Release(ended, event);
        }
        return;
    case PointerPhase::Entered:
        return Hover(target);
    case PointerPhase::Exited:
        // An exit that comes after the hover has already passed to another object must not end the
        // new hover.
        if (m_Hovered.Get() == target)
            Hover(nullptr);
        return;
    case PointerPhase::Scrolled:
        lastEventPosition = event.position;
        // `OnScroll` gets the vertical part only, while `OnPan` gets the whole vector. A diagonal
        // scroll tells both.
        if (event.scroll.y != 0)
            TouchHandler::Notify(target, [&](TouchHandler& handler) { handler.OnScroll(event.scroll.y); });
        if (event.scroll.x != 0)
            TouchHandler::Notify(target, [&](TouchHandler& handler) { handler.OnPan(event.scroll); });
        return;
    }
}

void ToolkitCamera::Press(const PointerEvent& event, SceneObject& hit) {
    lastEventPosition = event.position;
    // Ignored fingers don't count as down. With multi-touch off, finger 1 pressed while finger 0
    // is held is ignored until it lifts, but once finger 0 is up a new finger 2 is heard, even if
    // finger 1 still rests on the screen.
    const bool othersDown = std::ranges::any_of(m_Pointers, [](const Pointer& each) { return !each.ignored; });
    // Keeps one record per finger, which `PointerOf` relies on when it returns the first match.
    std::erase_if(m_Pointers, [&](const Pointer& each) { return each.finger == event.finger; });
    m_Pointers.push_back({event.finger, &hit, nullptr, event.position, false, !allowMultiTouch && othersDown});
    if (m_Pointers.back().ignored)
        return;
    // Closing the tooltip and changing the selection both run handlers, which may destroy the
    // object that was hit.
    const Handle<SceneObject> pressed = &hit;
    CloseTooltip();
    SetSelectedObject(pressed.Get());
    TouchHandler::Notify(pressed.Get(), [](TouchHandler& handler) { handler.OnPress(true); });
}

void ToolkitCamera::Move(Pointer& pointer, const PointerEvent& event) {
    lastEventPosition = event.position;
    // `pointer` refers into `m_Pointers`, which handlers can change, so after the drag is told the
    // record is looked up again by this number.
    const int finger = pointer.finger;
    Vector2 delta = event.position - pointer.last;
    pointer.last = event.position;
    if (!pointer.pressed)
        return;
    if (!pointer.dragging) {
        const float threshold = finger == Plinth::Input::MOUSE_FINGER ? mouseDragThreshold : touchDragThreshold;
        // Measured from where the finger went down, so slow movement adds up. With a threshold of
        // 40, a touch that goes from x 100 to 120 tells nothing; at 145 the drag starts, and its
        // first delta is 45, not 25.
        if ((event.position - event.pressPosition).Length() < threshold)
            return;
        pointer.dragging = true;
        // The first drag carries the way from where it went down, so that what follows the finger stays under it.
        delta = event.position - event.pressPosition;
        TouchHandler::Notify(pointer.pressed.Get(), [](TouchHandler& handler) { handler.OnDragStart(); });
    }
    // Handlers may have ended the pointer, or this camera.
    const Handle<SceneObject> dragged = pointer.pressed;
    TouchHandler::Notify(dragged.Get(), [&](TouchHandler& handler) { handler.OnDrag(delta); });
    // Null when a handler of `OnDrag` ended the pointer or disabled the camera; nothing more is
    // told then.
    Pointer* still = PointerOf(finger);
    SceneObject* under = ObjectAt(event.position);
    if (!still || still->over.Get() == under)
        return;
    // The new object is stored before the two calls, so a nested move doesn't report the same
    // crossing again. The object left hears first, then the one entered, and both are given the
    // dragged object.
    const Handle<SceneObject> left = std::exchange(still->over, under);
    const Handle<SceneObject> entered = under;
    TouchHandler::Notify(left.Get(), [&](TouchHandler& handler) { handler.OnDragOut(dragged.Get()); });
    TouchHandler::Notify(entered.Get(), [&](TouchHandler& handler) { handler.OnDragOver(dragged.Get()); });
}

// Tells in a fixed order: drag out, drop, drag end, release, click. A cancelled pointer has
// nothing under it, so it skips the drop and the click but still ends the drag and the press. If
// the pressed object is gone, nothing is told.
void ToolkitCamera::Release(Pointer& pointer, const PointerEvent& event) {
    lastEventPosition = event.position;
    const Handle<SceneObject> pressed = pointer.pressed;
    if (!pressed)
        return;
    const bool released = event.phase == PointerPhase::Released;
    const Handle<SceneObject> under = released ? ObjectAt(event.position) : nullptr;
    if (pointer.dragging) {
        TouchHandler::Notify(pointer.over.Get(), [&](TouchHandler& handler) { handler.OnDragOut(pressed.Get()); });
        // Letting go over the dragged object itself is no drop.
        if (under && under != pressed)
            TouchHandler::Notify(under.Get(), [&](TouchHandler& handler) { handler.OnDrop(pressed.Get()); });
        TouchHandler::Notify(pressed.Get(), [](TouchHandler& handler) { handler.OnDragEnd(); });
    }
    TouchHandler::Notify(pressed.Get(), [](TouchHandler& handler) { handler.OnPress(false); });
    // `pressed` is tested again because the handlers above may have destroyed the object; two
    // empty handles would compare equal and then be dereferenced.
    if (released && !pointer.dragging && pressed && under == pressed)
        Click(*pressed);
}

void ToolkitCamera::Click(SceneObject& clicked) {
    const Handle<SceneObject> target = &clicked;
    TouchHandler::Notify(target.Get(), [](TouchHandler& handler) { handler.OnClick(); });
    const double now = Plinth::Clock::RealTime();
    // A double click uses up its pair. Of clicks at 0.0, 0.2 and 0.4 seconds the second makes a
    // double click, and the third starts a new pair although it is only 0.2 after the second.
    if (m_LastClicked == target && now - m_LastClickTime < DOUBLE_CLICK_SECONDS) {
        m_LastClicked = nullptr;
        TouchHandler::Notify(target.Get(), [](TouchHandler& handler) { handler.OnDoubleClick(); });
        return;
    }
    m_LastClicked = target;
    m_LastClickTime = now;
}

void ToolkitCamera::Hover(SceneObject* over) {
    if (m_Hovered.Get() == over)
        return;
    // Must come before the exchange, since it tells whatever `m_Hovered` names.
    CloseTooltip();
    const Handle<SceneObject> left = std::exchange(m_Hovered, over);
    m_HoverSince = Plinth::Clock::RealTime();
    // Noted here so that the next `OnUpdate` doesn't take the arrival for a movement and restart
    // the wait.
    m_HoverAt = Plinth::Input::MousePosition();
    TouchHandler::Notify(left.Get(), [](TouchHandler& handler) { handler.OnHover(false); });
    const Handle<SceneObject> entered = over;
    TouchHandler::Notify(entered.Get(), [](TouchHandler& handler) { handler.OnHover(true); });
}

// The flag is cleared before the handlers run, so each tooltip is closed once. The wait starts
// over from now.
void ToolkitCamera::CloseTooltip() {
    if (!std::exchange(m_TooltipShown, false))
        return;
    m_HoverSince = Plinth::Clock::RealTime();
    TouchHandler::Notify(m_Hovered.Get(), [](TouchHandler& handler) { handler.OnTooltip(false); });
}

// As `HitTest`, but leaves `lastEventPosition` alone. Only this camera is asked, so an object seen
// only by another camera is never dragged over or dropped on.
SceneObject* ToolkitCamera::ObjectAt(Vector2 screenPoint) {
    const std::optional<RaycastHit> hit = Hit(screenPoint);
    lastHit = hit.value_or(RaycastHit{});
    return hit ? &hit->collider->Owner() : nullptr;
}

// The result points into `m_Pointers` and is good only until a record is added or removed.
ToolkitCamera::Pointer* ToolkitCamera::PointerOf(int finger) {
    const auto found = std::ranges::find(m_Pointers, finger, &Pointer::finger);
    return found != m_Pointers.end() ? &*found : nullptr;
}

Plinth::KeyboardReceiver* ToolkitCamera::SelectedReceiver() const {
    SceneObject* selected = g_Selected.Get();
    if (!selected)
        return nullptr;
    for (const Ref<Plinth::Component>& each : selected->Components()) {
        auto* behaviour = dynamic_cast<Plinth::Behaviour*>(each.Get());
        auto* receiver = dynamic_cast<Plinth::KeyboardReceiver*>(each.Get());
        // This camera is a receiver too. If its own object were selected, passing keys to itself
        // would never end.
        if (receiver && behaviour && behaviour != this && behaviour->IsActiveAndEnabled())
            return receiver;
    }
    return nullptr;
}

void ToolkitCamera::OnKey(const Plinth::KeyPress& press) {
    const Sending sending(*this);
    // The receiver may change the selection while it handles the key; the handle makes sure the
    // object that was selected when the key came still hears it.
    const Handle<SceneObject> selected = g_Selected;
    Plinth::KeyboardReceiver* receiver = SelectedReceiver();
    // A receiver edits and submits on its own; the others hear Return as a submit.
    const bool submits = !receiver && press.key == Plinth::Key::Return && press.isDown && !press.isRepeat;
    if (receiver)
        Plinth::Frame::Guard([&] { receiver->OnKey(press); });
    // Only a receiver hears keys go up. A held Return repeats `OnKey` for the handlers, but
    // submits once.
    if (!press.isDown)
        return;
    TouchHandler::Notify(selected.Get(), [&](TouchHandler& handler) { handler.OnKey(press.key); });
    if (submits)
        TouchHandler::Notify(selected.Get(), [](TouchHandler& handler) { handler.OnSubmit(); });
}

// Text, pastes and compositions have no `TouchHandler` counterpart here, so without a receiver on
// the selection they are dropped.
void ToolkitCamera::OnText(std::string_view text) {
    if (Plinth::KeyboardReceiver* receiver = SelectedReceiver())
        receiver->OnText(text);
}

void ToolkitCamera::OnPaste(std::string_view text) {
    if (Plinth::KeyboardReceiver* receiver = SelectedReceiver())
        receiver->OnPaste(text);
}

void ToolkitCamera::OnComposition(const Plinth::Composition& composition) {
    if (Plinth::KeyboardReceiver* receiver = SelectedReceiver())
        receiver->OnComposition(composition);
}

} // namespace Vellum
