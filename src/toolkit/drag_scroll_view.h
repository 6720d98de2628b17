#pragma once

#include "engine/behaviour.h"
#include "toolkit/touch_handler.h"

namespace Vellum {

class ToolkitScrollView;

// Sits on a child of a scroll view's content that takes touches, such as a list entry with a collider, and hands
// what the UI camera tells it on to the scroll view, so that the list can be dragged by its entries.
class ToolkitDragScrollView : public Plinth::Behaviour, public TouchHandler {
public:
    // The one set, or else the scroll view at or above its object.
    ToolkitScrollView* ScrollView() const;
    void SetScrollView(ToolkitScrollView* scrollView) { m_ScrollView = scrollView; }

    // A release always goes on, so that the scroll view is never left pressed.
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 screenDelta) override;
    void OnScroll(float delta) override;
    void OnPan(Vector2 screenDelta) override;

private:
    mutable Quill::Handle<ToolkitScrollView> m_ScrollView;
};

} // namespace Vellum
