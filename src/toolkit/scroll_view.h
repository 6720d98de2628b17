#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "toolkit/pivot.h"
#include "toolkit/vellum_math.h"

namespace Vellum {

using Quill::Handle;

class ToolkitPanel;
class ToolkitScrollBar;

// Scrolls what its clipping panel, on the same object, shows: the object moves and the clip offset moves back by as
// much, so the clip stays in place on the screen while the content passes through it. Content is dragged, wheeled
// or panned; let go, it glides on with its momentum, which the engine's clock wears down, and content dragged past an
// end springs back to it. Drag amounts are the place of the content from 0 (left, top) to 1 (right, bottom).
class ToolkitScrollView : public Plinth::Behaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    // How fast a returning spring pulls the content.
    static constexpr float SPRING_STRENGTH = 13;

    Movement movement = Movement::Horizontal;
    // With the custom movement, how much of a drag counts on each axis.
    Vector2 customMovement{1, 0};
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    // How far the content glides on after it is let go.
    float momentumAmount = 35;
    float scrollWheelFactor = 0.25F;
    // The content cannot rest past its ends.
    bool restrictWithinPanel = true;
    // Content that fits in the clip on an axis is not dragged along it.
    bool disableDragIfFits = false;
    // The first drag after a press only starts the drag, so the content does not jump by the distance it took to
    // tell a drag from a tap.
    bool smoothDragStart = true;
    // Where content rests after `ResetPosition`.
    Vellum::Pivot contentPivot = Vellum::Pivot::TopLeft;
    // In local units per second; what is left of it after a release carries the content on.
    Vector3 currentMomentum;
    // Wheel turns that are still to be taken up.
    float scrollAmount = 0;

    // Told when a press turns into a drag, when that drag ends, at every step of a glide, and when the content comes
    // to rest after a drag, a glide or a spring.
    Quill::Event<> onDragStarted;
    Quill::Event<> onDragFinished;
    Quill::Event<> onMomentumMove;
    Quill::Event<> onStoppedMoving;

    ToolkitScrollBar* HorizontalScrollBar() const;
    void SetHorizontalScrollBar(ToolkitScrollBar* bar);
    ToolkitScrollBar* VerticalScrollBar() const;
    void SetVerticalScrollBar(ToolkitScrollBar* bar);

    ToolkitPanel* Panel() const;
    // The box around the content in its own space, measured again after `InvalidateBounds`.
    const Bounds& GetBounds() const;
    void InvalidateBounds() { m_BoundsKnown = false; }

    bool CanMoveHorizontally() const;
    bool CanMoveVertically() const;
    // Whether the content is larger than the clip, inside its soft edges, on that axis.
    bool ShouldMoveHorizontally() const;
    bool ShouldMoveVertically() const;

    bool IsPressed() const { return m_Pressed; }
    bool IsDragStarted() const { return m_DragStarted; }
    bool IsDragging() const { return m_Pressed && m_DragStarted; }
    // How far drags have moved the content since the last press, in local units.
    Vector3 DragTravel() const { return m_DragTravel; }

    // Whether the content's bottom has come up to the clip's bottom, or above it.
    bool ReachBottom() const;
    // Where its object would stand at those drag amounts, without moving it.
    Vector3 CalTargetDragAmoutPos(float x, float y) const;

    // Puts the content where `contentPivot` says, measuring it again first.
    void ResetPosition();
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Moves the content by an offset in its parent's space, or by one in the world.
    void MoveRelative(Vector3 relative);
    void MoveAbsolute(Vector3 absolute);

    // The input of a finger or a mouse: down and up, a move in screen pixels while down, a wheel turn, a pan.
    void Press(bool pressed);
    void Drag(Vector2 screenDelta);
    void Scroll(float delta);
    void Pan(Vector2 screenDelta);

    // Moves back within the clip those ends that are past it, at once or by a spring. Answers whether it had to.
    bool RestrictWithinBounds(bool instant);
    virtual bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    void DisableSpring();
    // Shows the place of the content on the scroll bars.
    void UpdateScrollbars(bool recalculateBounds = false);
    // Moves the content to where the scroll bars say.
    void UpdatePosition();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Vector3 ToLocalDelta(Vector2 screenDelta) const;
    Vector3 AlongMovement(Vector3 offset) const;
    bool IsSpringing() const;
    void OnScrollBarChange();

    Handle<ToolkitScrollBar> m_HorizontalBar;
    Handle<ToolkitScrollBar> m_VerticalBar;
    mutable Handle<ToolkitPanel> m_Panel;
    mutable Bounds m_Bounds;
    mutable bool m_BoundsKnown = false;
    Vector3 m_DragTravel;
    bool m_Pressed = false;
    bool m_DragStarted = false;
    bool m_DraggedThisFrame = false;
    // Something moved it since it last came to rest.
    bool m_Moving = false;
    bool m_SettingBars = false;
};

} // namespace Vellum
