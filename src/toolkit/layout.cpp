/*
 * Gathers an object's children, hands them to the subclass's Place, then lets a scroll view above
 * refresh its bounds and scrollbars. SetRepositionNow only raises a flag and wakes the update, so
 * several requests in one frame cost one placing.
 */
#include "toolkit/layout.h"

#include "script/hotfix.h"
#include "toolkit/scroll_view.h"

#include <algorithm>

namespace Vellum {

void ToolkitLayout::SetRepositionNow(bool reposition) {
    m_RepositionNow = reposition;
    if (reposition)
        SetWantsUpdate(true);
}

std::vector<Ref<SceneObject>> ToolkitLayout::GetChildList() const {
    std::vector<Ref<SceneObject>> children;
    for (const Ref<SceneObject>& child : Owner().Children()) {
        if (!hideInactive || child->ActiveSelf())
            children.push_back(child);
    }
    // Stable, so children with equal names keep their order in the hierarchy.
    if (sorting == Sorting::Alphabetic)
        std::ranges::stable_sort(children, {}, [](const Ref<SceneObject>& child) { return child->Name(); });
    return children;
}

void ToolkitLayout::Reposition() {
    HOTFIX(ToolkitLayout, Reposition);
    m_RepositionNow = false;
    Place(GetChildList());
    if (auto* scrollView = Owner().GetComponent<ToolkitScrollView>(SceneObject::Reach::Parents)) {
        scrollView->InvalidateBounds();
        if (KeepsWithinPanel())
            scrollView->RestrictWithinBounds(true);
        scrollView->UpdateScrollbars();
    }
    if (onReposition)
        onReposition();
}

void ToolkitLayout::OnStart() {
    Reposition();
}

void ToolkitLayout::OnUpdate() {
    if (m_RepositionNow)
        Reposition();
    // Sleeps again until SetRepositionNow(true) asks for updates.
    SetWantsUpdate(false);
}

} // namespace Vellum
