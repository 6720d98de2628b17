#include "core/utility.h"
#include "engine/box_collider.h"
#include "engine/screen.h"
#include "script/hotfix.h"
#include "toolkit/camera.h"
#include "toolkit/panel.h"
#include "toolkit/widget.h"

namespace Quill::Core {
namespace {

using Plinth::SceneObject;

// Of the colliders along the ray, the widget in the deepest panel wins, then the deeper widget, both above 0;
// without such a one, the nearest collider.
SceneObject* PickAlong(const Plinth::Ray& ray) {
    const std::vector<Plinth::ColliderHit> hits = Plinth::BoxCollider::RaycastAll(ray.origin, ray.direction);
    SceneObject* best = nullptr;
    int bestPanelDepth = 0;
    int bestWidgetDepth = 0;
    for (const Plinth::ColliderHit& hit : hits) {
        SceneObject& owner = hit.collider->Owner();
        const auto* widget = owner.GetComponent<Vellum::ToolkitWidget>();
        const Vellum::ToolkitPanel* panel = !widget           ? nullptr
                                            : widget->Panel() ? widget->Panel()
                                                              : Vellum::ToolkitPanel::Find(owner);
        if (!panel)
            continue;
        if (panel->Depth() > bestPanelDepth ||
            (panel->Depth() == bestPanelDepth && widget->Depth() > bestWidgetDepth)) {
            best = &owner;
            bestPanelDepth = panel->Depth();
            bestWidgetDepth = widget->Depth();
        }
    }
    if (!best && !hits.empty())
        best = &hits.front().collider->Owner();
    return best;
}

} // namespace

std::optional<std::vector<Ref<SceneObject>>> Utility::GetScreenStagels(Vector2 screenPoint) {
    HOTFIX_STATIC(Utility, GetScreenStagels, screenPoint);
    const Plinth::Camera* camera = Vellum::ToolkitCamera::CurrentCamera();
    if (!camera || Plinth::Screen::height <= 0)
        return std::nullopt;
    SceneObject* picked =
        PickAlong(camera->ScreenPointToRay(screenPoint, {Plinth::Screen::width, Plinth::Screen::height}));
    if (!picked)
        return std::nullopt;
    std::vector<Ref<SceneObject>> line;
    for (SceneObject* each = picked; each; each = each->Parent())
        line.emplace_back(each);
    return line;
}

} // namespace Quill::Core
