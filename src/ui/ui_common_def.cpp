/*
 * Answers questions about the UI cameras' last hit and about an object's place in the tree. The
 * hit is static state of ToolkitCamera, so SelectedUI reports what the latest cast left there,
 * while SelectedUIWithRacast refreshes it through IsOverUI first.
 */
#include "ui/ui_common_def.h"

#include "script/hotfix.h"
#include "toolkit/camera.h"
#include "toolkit/panel.h"

#include <climits>

namespace Quill::UI {

using Vellum::ToolkitCamera;

bool CUICommonDef::IsOverUI() {
    HOTFIX_STATIC(CUICommonDef, IsOverUI);
    return ToolkitCamera::Raycast(ToolkitCamera::lastEventPosition);
}

Plinth::SceneObject* CUICommonDef::SelectedUIWithRacast() {
    HOTFIX_STATIC(CUICommonDef, SelectedUIWithRacast);
    return IsOverUI() ? SelectedUI() : nullptr;
}

Plinth::SceneObject* CUICommonDef::SelectedUI() {
    HOTFIX_STATIC(CUICommonDef, SelectedUI);
    const Plinth::BoxCollider* collider = ToolkitCamera::lastHit.collider.Get();
    return collider ? &collider->Owner() : nullptr;
}

bool CUICommonDef::IsChild(const SceneObject* parent, const SceneObject* child) {
    HOTFIX_STATIC(CUICommonDef, IsChild, parent, child);
    if (!parent)
        return false;
    // Climbs from the child itself, so an object counts as its own child.
    for (const SceneObject* each = child; each; each = each->Parent()) {
        if (each == parent)
            return true;
    }
    return false;
}

int CUICommonDef::GetNearestPanelDepth(const SceneObject* t) {
    HOTFIX_STATIC(CUICommonDef, GetNearestPanelDepth, t);
    const Vellum::ToolkitPanel* panel = t ? Vellum::ToolkitPanel::Find(*t) : nullptr;
    // INT_MIN never exceeds a real depth, so a "highest depth" comparison needs no special case.
    return panel ? panel->Depth() : INT_MIN;
}

} // namespace Quill::UI
