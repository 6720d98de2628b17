/*
 * Hands presses, drags, scrolls and pans on its object to a scroll view, either the one set or one
 * looked up among the parents and then kept. While the component is inactive or disabled, releases
 * are all that still goes through.
 */
#include "toolkit/drag_scroll_view.h"

#include "toolkit/scroll_view.h"

namespace Vellum {

ToolkitScrollView* ToolkitDragScrollView::ScrollView() const {
    // A search that finds nothing leaves the handle empty, so it is repeated at the next event.
    if (!m_ScrollView)
        m_ScrollView = Owner().GetComponent<ToolkitScrollView>(SceneObject::Reach::Parents);
    return m_ScrollView.Get();
}

void ToolkitDragScrollView::OnPress(bool pressed) {
    if (ToolkitScrollView* scrollView = ScrollView(); scrollView && (!pressed || IsActiveAndEnabled()))
        scrollView->Press(pressed);
}

void ToolkitDragScrollView::OnDrag(Vector2 screenDelta) {
    if (ToolkitScrollView* scrollView = ScrollView(); scrollView && IsActiveAndEnabled())
        scrollView->Drag(screenDelta);
}

void ToolkitDragScrollView::OnScroll(float delta) {
    if (ToolkitScrollView* scrollView = ScrollView(); scrollView && IsActiveAndEnabled())
        scrollView->Scroll(delta);
}

void ToolkitDragScrollView::OnPan(Vector2 screenDelta) {
    if (ToolkitScrollView* scrollView = ScrollView(); scrollView && IsActiveAndEnabled())
        scrollView->Pan(screenDelta);
}

} // namespace Vellum
