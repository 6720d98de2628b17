#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"

namespace Plinth {

// A rectangle below a canvas, in the canvas's units with +Y up. It spans its two anchors, which are shares of the
// parent's rectangle, and is larger than that by `Size`: with equal anchors that is simply its size. The owner's local
// position moves it from there, and the owner's scale and rotation work about the pivot.
// An object's children are laid out in its first rectangle or, if it has none, in its parent's.
class CanvasRect : public Behaviour {
public:
    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(m_AnchorMin, anchor); }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(m_AnchorMax, anchor); }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot) { Change(m_Pivot, pivot); }
    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { Change(m_Size, size); }

    // As it is laid out now, with the pivot at the origin.
    Rect Area() const;
    // Its middle in the pixels of touches.
    Vector2 ScreenCenter() const;

protected:
    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (field == value)
            return;
        field = std::move(value);
        m_Changed = true;
        MarkChanged();
    }

    // Whether `Change` has changed anything since this was last asked.
    bool TakeChanged() { return std::exchange(m_Changed, false); }

private:
    Vector2 m_AnchorMin{0.5F, 0.5F};
    Vector2 m_AnchorMax{0.5F, 0.5F};
    Vector2 m_Pivot{0.5F, 0.5F};
    Vector2 m_Size;
    bool m_Changed = true;
};

} // namespace Plinth
