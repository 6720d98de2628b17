/*
 * Input becomes offsets and speed, and both end in MoveRelative, which shifts the object and its
 * clip together and then refreshes the scroll bars. Drags and pans move the content at once; wheel
 * turns are stored and fed into the momentum by OnUpdate, which also runs the glide and waits for
 * a spring to end. RestrictWithinBounds pulls content back from past its ends, directly or through
 * a spring component on the same object. Bars and view drive each other, so m_SettingBars marks
 * the spells in which the view writes the bars or follows them, and stops the echo. Sizes come
 * from bounds that are cached until they are invalidated.
 */
#include "toolkit/scroll_view.h"

#include "engine/clock.h"
#include "engine/screen.h"
#include "script/hotfix.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/spring_panel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Vellum {
namespace {

// Per second, the share of a glide's speed that is lost is 1 - e^-DECAY.
constexpr float DECAY = 9;
// A glide ends when it has less than this to go.
constexpr float GLIDE_END = 0.01F;
// How fast a drag's speed becomes the momentum, and a wheel's turns become speed.
constexpr float MOMENTUM_PICKUP = 20;
constexpr float WHEEL_PICKUP = 20;
// The speed, in units per second, that one turn of the wheel, after the wheel factor, gives.
constexpr float WHEEL_SPEED = 1800;
// Content nearer than this, squared, to where it belongs is left where it is.
constexpr float RESTRICT_MIN = 0.1F;

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

Vector3 Scaled(Vector3 v, Vector3 scale) {
    return {v.x * scale.x, v.y * scale.y, v.z * scale.z};
}

// The clip's inner edges: inside the soft edges of a soft clip.
struct View {
    Vector2 min;
    Vector2 max;
};

// The clip region holds its centre in x and y and its size in z and w. A soft clip 200 wide about
// 0 with a softness of 10 gives a view from -90 to 90.
View InnerView(const ToolkitPanel& panel) {
    const Plinth::Vector4 clip = panel.FinalClipRegion();
    View view{{clip.x - clip.z / 2, clip.y - clip.w / 2}, {clip.x + clip.z / 2, clip.y + clip.w / 2}};
    if (panel.Clipping() == Clipping::SoftClip) {
        view.min = view.min + panel.ClipSoftness();
        view.max = view.max - panel.ClipSoftness();
    }
    return view;
}

// Where the clip's centre lies, in the content's space, at those drag amounts; nothing for content without area.
std::optional<Vector2> ClipCentreAt(const ToolkitPanel& panel, const Bounds& bounds, float x, float y) {
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    // Content that is flat on just one axis counts as having no area too.
    if (min.x == max.x || min.y == max.y)
        return std::nullopt;
    const Plinth::Vector4 clip = panel.FinalClipRegion();
    const float hx = clip.z / 2;
    const float hy = clip.w / 2;
    // The clip's centre can run from half a clip inside one end of the content to half a clip
    // inside the other. Content from 0 to 500 under a clip 200 wide gives 100 to 400, so an amount
    // of 0.5 puts the centre at 250.
    float left = min.x + hx;
    float right = max.x - hx;
    float bottom = min.y + hy;
    float top = max.y - hy;
    if (panel.Clipping() == Clipping::SoftClip) {
        const Vector2 soft = panel.ClipSoftness();
        // The ends move outwards by the softness, so that the content's edge comes to rest at the
        // inner edge of the soft border and not within the fade. With a softness of 10, the range
        // 100 to 400 becomes 90 to 410.
        left -= soft.x;
        right += soft.x;
        bottom -= soft.y;
        top += soft.y;
    }
    return Vector2{left + (right - left) * x, top + (bottom - top) * y};
}

// How far along an axis the content has been scrolled, from what it hides before and after the view, and how much of
// the content the view shows; content that fits is at its start and wholly shown.
struct AxisPlace {
    float amount = 0;
    float shown = 1;
};

AxisPlace PlaceOnAxis(float hiddenBefore, float hiddenAfter, float view, float content) {
    if (content <= view)
        return {};
    // A negative hidden length is a gap between the content's end and the view's edge, and the gap
    // shrinks the handle. With a view of 200, content of 500, -50 hidden before and 350 after, the
    // amount is 0 and the shown share is 150 / 500 = 0.3, where content at rest would give 0.4.
    const float over = std::fmax(0.0F, -hiddenBefore) + std::fmax(0.0F, -hiddenAfter);
    return {std::clamp(hiddenBefore / (content - view), 0.0F, 1.0F), std::clamp((view - over) / content, 0.0F, 1.0F)};
}

} // namespace

ToolkitScrollBar* ToolkitScrollView::HorizontalScrollBar() const {
    return m_HorizontalBar.Get();
}

ToolkitScrollBar* ToolkitScrollView::VerticalScrollBar() const {
    return m_VerticalBar.Get();
}

void ToolkitScrollView::SetHorizontalScrollBar(ToolkitScrollBar* bar) {
    // The same callback serves to leave the old bar and to join the new one, so a bar that has
    // been replaced no longer moves this view. Null just detaches.
    const Quill::Callback<void()> listener{this, &ToolkitScrollView::OnScrollBarChange};
    if (ToolkitScrollBar* old = m_HorizontalBar.Get())
        old->onChange.Remove(listener);
    m_HorizontalBar = bar;
    if (bar)
        bar->onChange.Add(listener);
    // The new bar takes on the content's present place at once; the content itself does not move.
    UpdateScrollbars();
}

void ToolkitScrollView::SetVerticalScrollBar(ToolkitScrollBar* bar) {
    const Quill::Callback<void()> listener{this, &ToolkitScrollView::OnScrollBarChange};
    if (ToolkitScrollBar* old = m_VerticalBar.Get())
        old->onChange.Remove(listener);
    m_VerticalBar = bar;
    if (bar)
        bar->onChange.Add(listener);
    UpdateScrollbars();
}

ToolkitPanel* ToolkitScrollView::Panel() const {
    // Looked up on first use, and again whenever the handle turns out empty, so callers must be
    // ready for null.
    if (!m_Panel)
        m_Panel = Owner().GetComponent<ToolkitPanel>();
    return m_Panel.Get();
}

const Bounds& ToolkitScrollView::GetBounds() const {
    // The box is measured in the object's own space, so scrolling does not make it stale. A change
    // to the content does, and needs InvalidateBounds before the next use.
    if (!m_BoundsKnown) {
        m_Bounds = VellumMath::CalculateRelativeWidgetBounds(&Owner(), &Owner());
        m_BoundsKnown = true;
    }
    return m_Bounds;
}

bool ToolkitScrollView::CanMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0);
}

bool ToolkitScrollView::CanMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0);
}

bool ToolkitScrollView::ShouldMoveHorizontally() const {
    const ToolkitPanel* panel = Panel();
    if (!panel)
        return false;
    const View view = InnerView(*panel);
    return GetBounds().size.x > view.max.x - view.min.x;
}

bool ToolkitScrollView::ShouldMoveVertically() const {
    const ToolkitPanel* panel = Panel();
    if (!panel)
        return false;
    const View view = InnerView(*panel);
    return GetBounds().size.y > view.max.y - view.min.y;
}

bool ToolkitScrollView::ReachBottom() const {
    const ToolkitPanel* panel = Panel();
    if (!panel)
        return false;
    const Plinth::Vector4 clip = panel->FinalClipRegion();
    const float half = clip.w != 0 ? clip.w * 0.5F : static_cast<float>(Plinth::Screen::height);
    // Rounding forgives a small shortfall: 0.4 below the clip's bottom still counts as reached,
    // while 0.6 below rounds to -1 and does not.
    return std::nearbyint(GetBounds().Min().y - (clip.y - half)) >= 0;
}

Vector3 ToolkitScrollView::CalTargetDragAmoutPos(float x, float y) const {
    HOTFIX(ToolkitScrollView, CalTargetDragAmoutPos, x, y);
    const Vector3 place = Owner().LocalPosition();
    const ToolkitPanel* panel = Panel();
    if (!panel)
        return place;
    const std::optional<Vector2> centre = ClipCentreAt(*panel, GetBounds(), x, y);
    if (!centre)
        return place;
    const Plinth::Vector4 clip = panel->FinalClipRegion();
    // The clip stays where it is on the screen, so the content travels the opposite way. To bring
    // a clip centred at 100 to the content's 250, the content moves by -150. An axis that cannot
    // move keeps its place.
    const Vector3 delta{CanMoveHorizontally() ? clip.x - centre->x : 0, CanMoveVertically() ? clip.y - centre->y : 0,
                        0};
    return place + Scaled(delta, Owner().LocalScale());
}

void ToolkitScrollView::ResetPosition() {
    HOTFIX(ToolkitScrollView, ResetPosition);
    InvalidateBounds();
    // A pivot offset of (0, 1), the top left, becomes the drag amounts (0, 0).
    const Vector2 pivot = PivotOffset(contentPivot);
    // Drag amounts count down from the top, pivots up from the bottom.
    SetDragAmount(pivot.x, 1 - pivot.y, true);
}

void ToolkitScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    HOTFIX(ToolkitScrollView, SetDragAmount, x, y, updateScrollbars);
    const ToolkitPanel* panel = Panel();
    if (!panel)
        return;
    // A spring left running would go on pulling the content to its old target after this move.
    DisableSpring();
    const std::optional<Vector2> centre = ClipCentreAt(*panel, GetBounds(), x, y);
    if (!centre)
        return;
    const Plinth::Vector4 clip = panel->FinalClipRegion();
    const Vector3 delta{CanMoveHorizontally() ? clip.x - centre->x : 0, CanMoveVertically() ? clip.y - centre->y : 0,
                        0};
    // The bars that asked for this place show it already.
    const bool settingBars = std::exchange(m_SettingBars, !updateScrollbars);
    MoveRelative(Scaled(delta, Owner().LocalScale()));
    // Puts back the earlier state instead of plain false, so that a call made while the bars are
    // being set does not lift the guard too soon.
    m_SettingBars = settingBars;
}

// The one place where this view changes its object's position. Moving the object in another way
// leaves the clip offset behind, and the clip then travels with the content.
void ToolkitScrollView::MoveRelative(Vector3 relative) {
    HOTFIX(ToolkitScrollView, MoveRelative, relative);
    SceneObject& object = Owner();
    object.SetLocalPosition(object.LocalPosition() + relative);
    if (ToolkitPanel* panel = Panel()) {
        // The clip lives in the object's own space, so it goes back by the move in that space.
        const Vector3 scale = object.LocalScale();
        // At a scale of 2, a move of 10 in the parent's space is 5 in the object's own, so the
        // clip goes back by 5. An axis with a scale of zero leaves the clip offset alone instead
        // of dividing by zero.
        const Vector2 own{scale.x != 0 ? relative.x / scale.x : 0, scale.y != 0 ? relative.y / scale.y : 0};
        panel->SetClipOffset(panel->ClipOffset() - own);
    }
    UpdateScrollbars();
}

void ToolkitScrollView::MoveAbsolute(Vector3 absolute) {
    HOTFIX(ToolkitScrollView, MoveAbsolute, absolute);
    SceneObject& object = Owner();
    // Taking away the transformed origin cancels the object's position and leaves only the
    // direction and length of the move.
    const Vector3 own = object.InverseTransformPoint(absolute) - object.InverseTransformPoint({});
    MoveRelative(Scaled(own, object.LocalScale()));
}

void ToolkitScrollView::Press(bool pressed) {
    HOTFIX(ToolkitScrollView, Press, pressed);
    if (pressed) {
        // Only the press is turned down here; a release still gets through, so a drag can end
        // after the component has been switched off.
        if (!IsActiveAndEnabled())
            return;
        m_Pressed = true;
        m_DragStarted = false;
        m_DragTravel = {};
        // A press catches moving content: glide, waiting wheel turns and spring all stop under the
        // finger.
        currentMomentum = {};
        scrollAmount = 0;
        DisableSpring();
        SetWantsUpdate(true);
        return;
    }
    // A release without a press does nothing, which covers one that arrives after OnDisable has
    // dropped the press.
    if (!std::exchange(m_Pressed, false))
        return;
    const ToolkitPanel* panel = Panel();
    if (restrictWithinPanel && panel && panel->HasClipping())
        RestrictWithinBounds(dragEffect == DragEffect::None, CanMoveHorizontally(), CanMoveVertically());
    // Updates must run after the release to carry the glide or watch the spring, and to notice
    // when the content has come to rest.
    SetWantsUpdate(true);
    if (std::exchange(m_DragStarted, false))
        onDragFinished();
}

void ToolkitScrollView::Drag(Vector2 screenDelta) {
    HOTFIX(ToolkitScrollView, Drag, screenDelta);
    if (!m_Pressed || !IsActiveAndEnabled())
        return;
    // The start is announced once per press, before the content moves.
    if (!m_DragStarted) {
        m_DragStarted = true;
        m_Moving = true;
        onDragStarted();
        if (smoothDragStart)
            return;
    }
    Vector3 offset = AlongMovement(ToLocalDelta(screenDelta));
    if (disableDragIfFits) {
        if (!ShouldMoveHorizontally())
            offset.x = 0;
        if (!ShouldMoveVertically())
            offset.y = 0;
    }
    // A drag that comes to nothing leaves m_DraggedThisFrame unset, so OnUpdate treats the finger
    // as still and wears the momentum down.
    if (offset == Vector3{})
        return;
    const float deltaTime = Plinth::Clock::DeltaTime();
    // A drag of 10 units in 0.02 seconds is 500 units per second. At an amount of 35 the speed
    // aimed for is 500 * 0.35 * 9 = 1575, and a glide covers its speed divided by DECAY, here 175
    // units. With a stopped clock there is no speed to measure, and the division would fail.
    if (deltaTime > 0) {
        // What the glide will carry on for: the drag's speed times the share of a second that the amount names.
        const Vector3 speed = offset * (momentumAmount * 0.01F * DECAY / deltaTime);
        currentMomentum = VellumMath::SpringLerp(currentMomentum, speed, MOMENTUM_PICKUP, deltaTime);
    }
    m_DragTravel = m_DragTravel + offset;
    m_DraggedThisFrame = true;
    MoveRelative(offset);
    const ToolkitPanel* panel = Panel();
    // With MomentumAndSpring the content may be pulled past its ends until the release; the other
    // effects stop it there during the drag.
    if (restrictWithinPanel && panel && panel->HasClipping() && dragEffect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true, CanMoveHorizontally(), CanMoveVertically());
}

void ToolkitScrollView::Scroll(float delta) {
    HOTFIX(ToolkitScrollView, Scroll, delta);
    if (!IsActiveAndEnabled() || scrollWheelFactor == 0 || delta == 0)
        return;
    DisableSpring();
    // Turning the other way first takes back half of what is left.
    if ((scrollAmount < 0) != (delta < 0))
        scrollAmount *= 0.5F;
    // Turns only pile up here, and OnUpdate moves the content. With 0.2 left and a factor of 0.25,
    // a turn of -1 halves the rest to 0.1 and ends at -0.15.
    scrollAmount += delta * scrollWheelFactor;
    m_Moving = true;
    SetWantsUpdate(true);
}

void ToolkitScrollView::Pan(Vector2 screenDelta) {
    HOTFIX(ToolkitScrollView, Pan, screenDelta);
    // A pan needs no press before it and adds nothing to the momentum.
    if (!IsActiveAndEnabled())
        return;
    DisableSpring();
    const Vector3 offset = AlongMovement(ToLocalDelta(screenDelta));
    if (offset == Vector3{})
        return;
    MoveRelative(offset);
    // Nothing lets go of a pan to spring back from: it stops at the ends.
    const ToolkitPanel* panel = Panel();
    if (restrictWithinPanel && panel && panel->HasClipping())
        RestrictWithinBounds(true, CanMoveHorizontally(), CanMoveVertically());
}

bool ToolkitScrollView::RestrictWithinBounds(bool instant) {
    return RestrictWithinBounds(instant, true, true);
}

bool ToolkitScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    HOTFIX(ToolkitScrollView, RestrictWithinBounds, instant, horizontal, vertical);
    const ToolkitPanel* panel = Panel();
    if (!panel)
        return false;
    const Bounds& bounds = GetBounds();
    Vector3 offset = VellumMath::CalculateConstrainOffset(*panel, Flat(bounds.Min()), Flat(bounds.Max()));
    // Axes left out are cleared before the distance is tested, so an overshoot there neither moves
    // the content nor makes the answer true.
    if (!horizontal)
        offset.x = 0;
    if (!vertical)
        offset.y = 0;
    // The limit is on the square: an offset of 0.3 gives 0.09 and is left, 0.4 gives 0.16 and is
    // corrected. Leaving it also leaves the momentum as it was.
    if (offset.x * offset.x + offset.y * offset.y <= RESTRICT_MIN)
        return false;
    SceneObject& object = Owner();
    const Vector3 relative = Scaled(offset, object.LocalScale());
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        const Vector3 target = object.LocalPosition() + relative;
        // The target is rounded to whole units in x and y, so the content does not settle between
        // them.
        ToolkitSpringPanel::Begin(&object, {std::nearbyint(target.x), std::nearbyint(target.y), target.z},
                                  SPRING_STRENGTH);
        SetWantsUpdate(true);
    } else {
        MoveRelative(relative);
    }
    // Speed that is left over would push the content past the same end again in the next frame.
    currentMomentum = {};
    scrollAmount = 0;
    return true;
}

void ToolkitScrollView::DisableSpring() {
    HOTFIX(ToolkitScrollView, DisableSpring);
    if (auto* spring = Owner().GetComponent<ToolkitSpringPanel>())
        spring->Stop();
}

void ToolkitScrollView::UpdateScrollbars(bool recalculateBounds) {
    HOTFIX(ToolkitScrollView, UpdateScrollbars, recalculateBounds);
    if (recalculateBounds)
        InvalidateBounds();
    ToolkitScrollBar* horizontal = m_HorizontalBar.Get();
    ToolkitScrollBar* vertical = m_VerticalBar.Get();
    const ToolkitPanel* panel = Panel();
    // While m_SettingBars is set the bars are not written, which keeps a bar's own change from
    // being answered with another.
    if ((!horizontal && !vertical) || !panel || m_SettingBars)
        return;
    const Bounds& bounds = GetBounds();
    const View view = InnerView(*panel);
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    m_SettingBars = true;
    if (horizontal) {
        // With content from 0 to 500 and a view from 60 to 260, 60 is hidden before and 240 after:
        // the amount is 60 / 300 = 0.2 and the shown share 200 / 500 = 0.4.
        const AxisPlace place =
            PlaceOnAxis(view.min.x - min.x, max.x - view.max.x, view.max.x - view.min.x, bounds.size.x);
        horizontal->SetBarSize(place.shown);
        horizontal->SetValue(place.amount);
    }
    if (vertical) {
        // The part above the view goes first, because vertical amounts count from the top.
        const AxisPlace place =
            PlaceOnAxis(max.y - view.max.y, view.min.y - min.y, view.max.y - view.min.y, bounds.size.y);
        vertical->SetBarSize(place.shown);
        vertical->SetValue(place.amount);
    }
    m_SettingBars = false;
}

void ToolkitScrollView::UpdatePosition() {
    HOTFIX(ToolkitScrollView, UpdatePosition);
    const ToolkitPanel* panel = Panel();
    if (!panel)
        return;
    // An axis without a bar stays where it is.
    const Bounds& bounds = GetBounds();
    const View view = InnerView(*panel);
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    float x = PlaceOnAxis(view.min.x - min.x, max.x - view.max.x, view.max.x - view.min.x, bounds.size.x).amount;
    float y = PlaceOnAxis(max.y - view.max.y, view.min.y - min.y, view.max.y - view.min.y, bounds.size.y).amount;
    if (const ToolkitScrollBar* horizontal = m_HorizontalBar.Get())
        x = horizontal->Value();
    if (const ToolkitScrollBar* vertical = m_VerticalBar.Get())
        y = vertical->Value();
    // Passing false leaves the bars alone, so the handle being dragged is not set again from the
    // place it has just asked for.
    SetDragAmount(x, y, false);
}

void ToolkitScrollView::OnEnable() {
    SetWantsUpdate(true);
}

void ToolkitScrollView::OnDisable() {
    // The press is forgotten without a call to onDragFinished, and the release that may follow is
    // ignored.
    m_Pressed = false;
    m_DragStarted = false;
}

void ToolkitScrollView::OnStart() {
    UpdateScrollbars(true);
}

// The stages have an order: a press holds everything else back, then wheel turns feed the
// momentum, then the glide moves the content, then a spring is waited for. Only when none of them
// is left do the updates stop.
void ToolkitScrollView::OnUpdate() {
    const float deltaTime = Plinth::Clock::DeltaTime();
    if (m_Pressed) {
        // A finger that holds still takes the speed out of the next release.
        if (!std::exchange(m_DraggedThisFrame, false))
            currentMomentum = currentMomentum * std::exp(-DECAY * deltaTime);
        // Wheel turns made during a press are dropped, so they do not set the content off after
        // the release.
        scrollAmount = 0;
        return;
    }
    if (scrollAmount != 0) {
        const float taken = scrollAmount * VellumMath::SpringLerp(WHEEL_PICKUP, deltaTime);
        // Taking a share each frame would never quite reach zero, so a tiny rest is cut off;
        // otherwise the glide branch would run on.
        scrollAmount = std::fabs(scrollAmount - taken) < 0.0001F ? 0 : scrollAmount - taken;
        // A turn up goes back towards the start: the content moves right or down.
        currentMomentum = currentMomentum + AlongMovement({taken * WHEEL_SPEED, -taken * WHEEL_SPEED, 0});
    }
    // Speed divided by DECAY is the distance still to go: 900 units per second has 100 units left,
    // and 0.09 has just 0.01.
    if (currentMomentum.Length() / DECAY > GLIDE_END || scrollAmount != 0) {
        // The glide's distance over this frame, whatever its length.
        const float kept = std::exp(-DECAY * deltaTime);
        // This is the exact distance under exponential decay, so the frame rate does not change
        // where a glide ends. From a speed of 900, one frame of 0.1 seconds moves about 59.3
        // units, and two of 0.05 move about 36.2 and 23.1, the same sum.
        const Vector3 step = currentMomentum * ((1 - kept) / DECAY);
        currentMomentum = currentMomentum * kept;
        MoveRelative(step);
        const ToolkitPanel* panel = Panel();
        if (restrictWithinPanel && panel && panel->HasClipping())
            RestrictWithinBounds(false, CanMoveHorizontally(), CanMoveVertically());
        onMomentumMove();
        return;
    }
    currentMomentum = {};
    // The updates stay on during a spring, so that onStoppedMoving waits until it has ended.
    if (IsSpringing())
        return;
    // Updates go off before the listeners are told, so one that starts a new movement can switch
    // them on again.
    SetWantsUpdate(false);
    if (std::exchange(m_Moving, false))
        onStoppedMoving();
}

Vector3 ToolkitScrollView::ToLocalDelta(Vector2 screenDelta) const {
    const Vector3 world = VellumMath::ScreenDeltaToWorld(&Owner(), screenDelta);
    const SceneObject* parent = Owner().Parent();
    // The object's position is in its parent's space, so the parent's scale counts and not its
    // own: 10 world units under a scale of 2 are 5 here. A scale of zero gives no movement on that
    // axis.
    const Vector3 scale = parent ? parent->WorldScale() : Vector3{1, 1, 1};
    return {scale.x != 0 ? world.x / scale.x : 0, scale.y != 0 ? world.y / scale.y : 0, 0};
}

// Depth is always dropped, so input cannot move the content in z.
Vector3 ToolkitScrollView::AlongMovement(Vector3 offset) const {
    switch (movement) {
    case Movement::Horizontal:
        return {offset.x, 0, 0};
    case Movement::Vertical:
        return {0, offset.y, 0};
    case Movement::Unrestricted:
        return {offset.x, offset.y, 0};
    case Movement::Custom:
        return {offset.x * customMovement.x, offset.y * customMovement.y, 0};
    }
    return {};
}

bool ToolkitScrollView::IsSpringing() const {
    const auto* spring = Owner().GetComponent<ToolkitSpringPanel>();
    // The spring component stays on the object after it has arrived, merely disabled, so finding
    // one is not enough.
    return spring && spring->IsActiveAndEnabled();
}

void ToolkitScrollView::OnScrollBarChange() {
    // Changes that the view itself writes to the bars come back through here and are ignored.
    if (!m_SettingBars)
        UpdatePosition();
}

} // namespace Vellum
