/*
 * Turns presses and drags of a handle into changes of the bar's value, and lays the handle out
 * again from that value and its size. A press opens the drag, each move adds its share of the
 * handle's travel to the value, and a release tells the listeners only if a move got through.
 */
#include "toolkit/scroll_bar.h"

#include "script/hotfix.h"
#include "toolkit/vellum_math.h"
#include "toolkit/widget.h"

#include <algorithm>
#include <cmath>

namespace Vellum {

void ToolkitScrollBar::SetBarSize(float size) {
    // Clamping would let NaN through, and NaN differs even from itself, so it becomes a full bar
    // here.
    size = std::clamp(std::isnan(size) ? 1.0F : size, 0.0F, 1.0F);
    if (std::exchange(m_BarSize, size) != size)
        ForceUpdate();
}

void ToolkitScrollBar::Press(bool pressed) {
    HOTFIX(ToolkitScrollBar, Press, pressed);
    if (pressed) {
        m_Pressed = IsActiveAndEnabled();
        m_Dragged = false;
        return;
    }
    m_Pressed = false;
    if (std::exchange(m_Dragged, false))
        onDragFinished();
}

void ToolkitScrollBar::Drag(Vector2 screenDelta) {
    HOTFIX(ToolkitScrollBar, Drag, screenDelta);
    const ToolkitWidget* track = Track();
    if (!m_Pressed || !track || m_BarSize >= 1)
        return;
    const Corners corners = track->WorldCorners();
    const Vector3 world = VellumMath::ScreenDeltaToWorld(&Owner(), screenDelta);
    // The handle's free travel is the track less its own length.
    const float length = IsHorizontal() ? (corners[2] - corners[1]).Length() : (corners[1] - corners[0]).Length();
    const float travel = length * (1 - m_BarSize);
    if (travel <= 0)
        return;
    // With a track 200 long and a bar size of 0.25, the travel is 150, so a move of 30 adds 0.2.
    float moved = (IsHorizontal() ? world.x : world.y) / travel;
    if (fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom)
        moved = -moved;
    m_Dragged = true;
    SetValue(Value() + moved);
}

void ToolkitScrollBar::ForceUpdate() {
    HOTFIX(ToolkitScrollBar, ForceUpdate);
    // A size of 0.25 at value 0.5 runs from 0.375 to 0.625.
    const float start = Value() * (1 - m_BarSize);
    Show(start, start + m_BarSize, start + m_BarSize / 2);
}

} // namespace Vellum
