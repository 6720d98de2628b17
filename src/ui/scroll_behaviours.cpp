/*
 * Three independent scrolling helpers. The first measures how much of a list lies on either side
 * of an entry and picks between the toolkit's centring and a spring to one end. The second places
 * children on a circle by their index. The third passes touch input on to two scroll views,
 * skipping whichever is unset.
 */
#include "ui/scroll_behaviours.h"

#include "core/log_mgr.h"
#include "script/hotfix.h"
#include "toolkit/center_on_child.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/spring_panel.h"
#include "toolkit/widget.h"

#include <cmath>
#include <numbers>

namespace Quill::UI {

void QuillCenterOnChild::OnStart() {
    auto* centre = Owner().GetComponent<Vellum::ToolkitCenterOnChild>();
    if (!centre) {
        Core::CLogMgr::LogError("QuillCenterOnChild need CenterOnChild com", this);
        return;
    }
    centre->SetEnabled(false);
    // These handles stay as they were if the component is missing, and CenterOnChild then returns
    // without doing anything unless they were set elsewhere.
    m_CenterOnChild = centre;
    const Vellum::ToolkitScrollView* view = centre->ScrollView();
    m_Panel = view ? view->Panel() : nullptr;
}

// Adds up the heights of the entries above and below the target by comparing world heights, so the
// children's order does not matter. Gaps between entries are not counted, and a child without a
// widget is left out altogether.
void QuillCenterOnChild::CenterOnChild(Plinth::SceneObject* target) {
    HOTFIX(QuillCenterOnChild, CenterOnChild, target);
    Vellum::ToolkitCenterOnChild* centre = m_CenterOnChild.Get();
    const Vellum::ToolkitPanel* panel = m_Panel.Get();
    const Plinth::SceneObject* root = m_Root.Get();
    if (!centre || !panel || !root || !target)
        return;
    const float targetY = target->Position().y;
    float total = 0;
    float above = 0;
    float below = 0;
    bool found = false;
    for (const Ref<Plinth::SceneObject>& child : root->Children()) {
        const auto* widget = child->GetComponent<Vellum::ToolkitWidget>();
        if (!widget)
            continue;
        const auto height = static_cast<float>(widget->Height());
        const float y = child->Position().y;
        total += height;
        if (y > targetY)
            above += height;
        if (y < targetY)
            below += height;
        found = found || child.Get() == target;
    }
    // Only logged: the sums still rest on the target's own height on screen, so the list scrolls
    // all the same.
    if (!found)
        Core::CLogMgr::LogError("QuillCenterOnChild target not found", this);
    const float h = panel->FinalClipRegion().w;
    // Centring needs more than half a view of entries on both sides. With ten entries of 100 and a
    // view of 400, the fourth has 300 above and 600 below and is centred; the third has only 200
    // above, which is not more than half, so the list goes to its top end.
    if (h <= total && h / 2 < above && h / 2 < below) {
        centre->CenterOn(target);
        return;
    }
    Vellum::ToolkitScrollView* view = centre->ScrollView();
    if (!view)
        return;
    // The entry in the lower part of the list takes it to its bottom end, else to its top end.
    const Plinth::Vector3 end = view->CalTargetDragAmoutPos(0, above > h / 2 ? 1 : 0);
    Vellum::ToolkitSpringPanel::Begin(&view->Owner(), end, centre->springStrength);
}

void UIRotTable::Reposition() {
    HOTFIX(UIRotTable, Reposition);
    const std::vector<Ref<Plinth::SceneObject>>& children = Owner().Children();
    const auto n = static_cast<float>(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Sine for x and cosine for y make the angle run clockwise from the top: four children
        // stand at 0, 90, 180 and 270 degrees. Two would stand at top and bottom, so the quarter
        // turn back puts them at -90 and 90. Without children the loop never divides by zero.
        float degrees = 360 / n * static_cast<float>(i);
        if (children.size() == 2)
            degrees -= 90;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        Plinth::SceneObject& child = *children[i];
        child.SetLocalPosition({std::sin(radians) * Radius, std::cos(radians) * Radius, 0});
        if (Rotate)
            child.SetLocalEulerAngles({0, 0, -degrees});
    }
}

void UIXYTwoDragScrollView::OnPress(bool pressed) {
    if (pressed && !IsActiveAndEnabled())
        return;
    for (Vellum::ToolkitScrollView* view : {XScrollView.Get(), YScrollView.Get()}) {
        if (view)
            view->Press(pressed);
    }
}

void UIXYTwoDragScrollView::OnDrag(Plinth::Vector2 delta) {
    if (!IsActiveAndEnabled())
        return;
    // Both views get the whole movement here; only OnPan splits it by axis.
    for (Vellum::ToolkitScrollView* view : {XScrollView.Get(), YScrollView.Get()}) {
        if (view)
            view->Drag(delta);
    }
}

void UIXYTwoDragScrollView::OnScroll(float delta) {
    for (Vellum::ToolkitScrollView* view : {XScrollView.Get(), YScrollView.Get()}) {
        if (view)
            view->Scroll(delta);
    }
}

void UIXYTwoDragScrollView::OnPan(Plinth::Vector2 delta) {
    if (Vellum::ToolkitScrollView* view = XScrollView.Get())
        view->Pan({delta.x, 0});
    if (Vellum::ToolkitScrollView* view = YScrollView.Get())
        view->Pan({0, delta.y});
}

} // namespace Quill::UI
