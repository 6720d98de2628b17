/*
 * Finds the child to bring to the middle of the panel's clip and moves the scroll view's content
 * there with a spring. The end of a drag leads to Recenter, which picks a child, and then to
 * CenterOn, which starts the movement and remembers the child. The next drag compares its own pick
 * with that remembered one to decide whether to page. Without a scroll view that has a panel,
 * neither step does anything.
 */
#include "toolkit/center_on_child.h"

#include "script/hotfix.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/spring_panel.h"

#include <cmath>

namespace Vellum {
namespace {

Vector3 ClipCentre(const ToolkitPanel& panel) {
    // Corners 0 and 2 are diagonal opposites, so their mean is the middle of the rectangle.
    const Corners corners = panel.WorldCorners();
    return (corners[0] + corners[2]) * 0.5F;
}

} // namespace

ToolkitScrollView* ToolkitCenterOnChild::ScrollView() const {
    if (!m_ScrollView)
        m_ScrollView = Owner().GetComponent<ToolkitScrollView>(SceneObject::Reach::Parents);
    return m_ScrollView.Get();
}

void ToolkitCenterOnChild::Recenter() {
    HOTFIX(ToolkitCenterOnChild, Recenter);
    const ToolkitScrollView* scrollView = ScrollView();
    const ToolkitPanel* panel = scrollView ? scrollView->Panel() : nullptr;
    if (!panel)
        return;
    const Vector3 centre = ClipCentre(*panel);
    std::vector<SceneObject*> children;
    std::size_t nearest = 0;
    float nearestDistance = INFINITY;
    for (const Ref<SceneObject>& child : Owner().Children()) {
        if (!child->ActiveInHierarchy())
            continue;
        const float distance = (child->Position() - centre).Length();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            // The index counts the active children gathered so far, not all the children, so
            // paging by one steps over inactive ones.
            nearest = children.size();
        }
        children.push_back(child.Get());
    }
    if (children.empty())
        return;

    // Paging applies just when the drag ended nearest the child already centred; a drag that
    // reached another child is not moved on twice. With a threshold of 40 and child 2 centred, a
    // horizontal travel of -60 gives 60 along and picks child 3, if there is one.
    if (nextPageThreshold > 0 && children[nearest] == m_Centered.Get()) {
        // Content dragged left or up brings on the children after the centred one.
        const Vector3 travel = scrollView->DragTravel();
        const float along = scrollView->CanMoveHorizontally() ? -travel.x : travel.y;
        if (along > nextPageThreshold && nearest + 1 < children.size())
            ++nearest;
        else if (along < -nextPageThreshold && nearest > 0)
            --nearest;
    }
    CenterOn(children[nearest]);
}

void ToolkitCenterOnChild::CenterOn(SceneObject* target) {
    HOTFIX(ToolkitCenterOnChild, CenterOn, target);
    ToolkitScrollView* scrollView = ScrollView();
    const ToolkitPanel* panel = scrollView ? scrollView->Panel() : nullptr;
    if (!panel || !target)
        return;
    SceneObject& content = scrollView->Owner();
    const Vector3 at = content.InverseTransformPoint(target->Position());
    const Vector3 middle = content.InverseTransformPoint(ClipCentre(*panel));
    const Vector3 scale = content.LocalScale();
    // The inverse transform took the content's scale out, and LocalPosition counts with it, so it
    // is multiplied back in. At 300, middle 100 and scale 0.5 give an offset of 100, and the
    // content goes 100 to the left.
    const Vector3 offset{scrollView->CanMoveHorizontally() ? (at.x - middle.x) * scale.x : 0,
                         scrollView->CanMoveVertically() ? (at.y - middle.y) * scale.y : 0, 0};
    // Momentum left over from the drag would go on moving the content while the spring pulls it to
    // its target.
    scrollView->currentMomentum = {};
    scrollView->scrollAmount = 0;
    ToolkitSpringPanel::Begin(&content, content.LocalPosition() - offset, springStrength);
    m_Centered = target;
    if (onCenter)
        onCenter(target);
}

void ToolkitCenterOnChild::OnEnable() {
    if (ToolkitScrollView* scrollView = ScrollView())
        scrollView->onDragFinished.Add({this, &ToolkitCenterOnChild::OnDragFinished});
}

void ToolkitCenterOnChild::OnDisable() {
    // Reads the handle without a new search, so that the listener is taken off the view that was
    // found earlier.
    if (ToolkitScrollView* scrollView = m_ScrollView.Get())
        scrollView->onDragFinished.Remove({this, &ToolkitCenterOnChild::OnDragFinished});
}

void ToolkitCenterOnChild::OnDragFinished() {
    if (IsActiveAndEnabled())
        Recenter();
}

} // namespace Vellum
