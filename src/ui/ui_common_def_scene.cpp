/*
 * Works on live scene objects and on plain geometry: it copies templates, searches and empties
 * subtrees, moves widgets in depth, and computes scroll amounts, paths and view coordinates. The
 * object functions return early when the object they work on is null. Copies come back as
 * references, whereas a found child is a borrowed pointer. Small helpers hold the scroll and
 * projection arithmetic, apart from the engine calls.
 */
#include "engine/box_collider.h"
#include "script/hotfix.h"
#include "toolkit/button.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/vellum_math.h"
#include "toolkit/widget.h"
#include "ui/ui_common_def.h"

#include <cmath>
#include <deque>

namespace Quill::UI {
namespace {

using Plinth::Vector3;

constexpr float ASPECT = 1.7777778F;
constexpr float NEAR = 0.3F;
constexpr float FAR = 1000;
// Minus ten degrees in radians. 36 steps make a full turn, so the 37th point falls back on the
// first and closes the path.
constexpr float ELLIPSE_STEP = -0.17453294F;
constexpr int ELLIPSE_POINTS = 37;

float Clamp01(float value) {
    // Comparisons with NaN are false, so clamp would hand it through; it is turned into 0 first.
    return std::isnan(value) ? 0 : std::clamp(value, 0.0F, 1.0F);
}

// How far along the content an edge must go to stand at the clip's far edge; 0 when the content is no larger than
// the clip, which could not scroll at all.
float Scroll(float toEdge, float content, float clip) {
    const float room = content - clip;
    // With content of 1000 and a clip of 400 the room is 600: an edge at 300 gives a negative
    // share, clamped to 0, and an edge at 1000 gives 1.
    return room > 0 ? Clamp01((toEdge - clip) / room) : 0;
}

// `size` is half the view's height, and the aspect gives half the width. The values are listed
// column by column, so the last four are the translation.
Plinth::Matrix4 Orthographic(float size) {
    const float right = size * ASPECT;
    const float top = size;
    Plinth::Matrix4 projection;
    projection.m = {
        1 / right, 0, 0, 0, 0, 1 / top, 0, 0, 0, 0, -2 / (FAR - NEAR), 0, 0, 0, -(FAR + NEAR) / (FAR - NEAR), 1};
    return projection;
}

} // namespace

Ref<Plinth::SceneObject> CUICommonDef::InstantiateUniformItem(const SceneObject* template_, SceneObject* parent) {
    HOTFIX_STATIC(CUICommonDef, InstantiateUniformItem, template_, parent);
    if (!template_)
        return nullptr;
    Ref<SceneObject> copy = template_->Instantiate();
    copy->SetParent(parent, false);
    // Only scale and position are reset; unlike AddChild, this leaves the rotation and the layer
    // alone.
    copy->SetLocalScale({1, 1, 1});
    copy->SetLocalPosition({});
    copy->SetActive(true);
    return copy;
}

Ref<Plinth::SceneObject> CUICommonDef::AddChild(SceneObject* parent, const SceneObject* template_) {
    HOTFIX_STATIC(CUICommonDef, AddChild, parent, template_);
    if (!parent || !template_)
        return nullptr;
    Ref<SceneObject> copy = template_->Instantiate(parent);
    copy->SetLocalPosition({});
    copy->SetLocalRotation({});
    copy->SetLocalScale({1, 1, 1});
    copy->SetLayer(parent->Layer());
    return copy;
}

Plinth::SceneObject* CUICommonDef::TraverseFindChild(std::string_view name, SceneObject* parent) {
    HOTFIX_STATIC(CUICommonDef, TraverseFindChild, name, parent);
    if (!parent)
        return nullptr;
    // The start object itself is not compared. Names are tested as children are queued, level by
    // level, so a shallow match wins over a deeper one of the same name.
    std::deque<SceneObject*> queue{parent};
    while (!queue.empty()) {
        const SceneObject* node = queue.front();
        queue.pop_front();
        for (const Ref<SceneObject>& child : node->Children()) {
            if (child->Name() == name)
                return child.Get();
            queue.push_back(child.Get());
        }
    }
    return nullptr;
}

void CUICommonDef::ClearTransform(SceneObject* tf) {
    HOTFIX_STATIC(CUICommonDef, ClearTransform, tf);
    if (!tf)
        return;
    while (!tf->Children().empty()) {
        // The reference keeps the child alive after its parent lets go of it. Detaching is what
        // shortens the list, so the loop ends even if destruction takes effect later.
        const Ref<SceneObject> child = tf->Children().back();
        child->SetParent(nullptr);
        child->Destroy();
    }
}

void CUICommonDef::SetActive(SceneObject* go, bool active, bool disableCollider) {
    HOTFIX_STATIC(CUICommonDef, SetActive, go, active, disableCollider);
    if (!go)
        return;
    // The objects stay active; only the z of their world position changes, so colliders need the
    // separate switch below.
    for (const Ref<Vellum::ToolkitWidget>& widget :
         go->GetComponents<Vellum::ToolkitWidget>(SceneObject::Reach::AllChildren)) {
        SceneObject& owner = widget->Owner();
        const Vector3 place = owner.Position();
        owner.SetPosition({place.x, place.y, active ? 0.0F : -1.0F});
    }
    // The flag means that colliders follow `active`: with `active` true they are enabled again.
    if (disableCollider)
        SetColliderActive(go, active);
}

void CUICommonDef::SetColliderActive(SceneObject* go, bool active) {
    HOTFIX_STATIC(CUICommonDef, SetColliderActive, go, active);
    if (!go)
        return;
    for (const Ref<Plinth::BoxCollider>& collider :
         go->GetComponents<Plinth::BoxCollider>(SceneObject::Reach::AllChildren))
        collider->SetEnabled(active);
}

void CUICommonDef::AddButtonScale(SceneObject* go) {
    HOTFIX_STATIC(CUICommonDef, AddButtonScale, go);
    if (!go)
        return;
    Vellum::ToolkitButtonScale* scale = go->GetComponent<Vellum::ToolkitButtonScale>();
    // An existing component is reused, so repeated calls do not stack several on one button.
    if (!scale)
        scale = go->AddComponent<Vellum::ToolkitButtonScale>().Get();
    scale->hover = {1, 1, 1};
    scale->pressed = {0.8F, 0.8F, 1};
}

void CUICommonDef::SetRectAnchors(SceneObject* root, int updateType) {
    HOTFIX_STATIC(CUICommonDef, SetRectAnchors, root, updateType);
    if (!root)
        return;
    // Rects on inactive objects are not reached and keep their setting. The integer is cast
    // without a range test, so callers must pass 0, 1 or 2.
    for (const Ref<Vellum::ToolkitRect>& rect :
         root->GetComponents<Vellum::ToolkitRect>(SceneObject::Reach::ActiveChildren))
        rect->updateAnchors = static_cast<Vellum::ToolkitRect::AnchorUpdate>(updateType);
}

void CUICommonDef::SetFullyVisible(SceneObject* item, Vellum::ToolkitScrollView* scrollView) {
    HOTFIX_STATIC(CUICommonDef, SetFullyVisible, item, scrollView);
    if (!item || !scrollView || !scrollView->Panel())
        return;
    SceneObject& view = scrollView->Owner();
    const Vellum::Bounds world = Vellum::VellumMath::CalculateAbsoluteWidgetBounds(item);
    // The corners are brought into the scroll view's local space to be measured against its
    // content and clip.
    const Vector3 min = view.InverseTransformPoint(world.Min());
    const Vector3 max = view.InverseTransformPoint(world.Max());
    const Vellum::Bounds content = scrollView->GetBounds();
    const Plinth::Vector4 clip = scrollView->Panel()->FinalClipRegion();
    // The distance runs down from the content's top. With the top at 0, a height of 1000, a clip
    // of 400 and the item's bottom at -700, the amount is (700 - 400) / 600 = 0.5. A view that
    // moves both ways is placed vertically, with 0 for the horizontal amount.
    if (scrollView->CanMoveVertically())
        scrollView->SetDragAmount(0, Scroll(content.Max().y - min.y, content.size.y, clip.w), false);
    else
        scrollView->SetDragAmount(Scroll(max.x - content.Min().x, content.size.x, clip.z), 0, false);
}

std::vector<Plinth::Vector3> CUICommonDef::GetWayPoints(Plinth::Vector4 bounds, float z, bool isEllipsePath) {
    HOTFIX_STATIC(CUICommonDef, GetWayPoints, bounds, z, isEllipsePath);
    const float x = bounds.x, y = bounds.y, w = bounds.z, h = bounds.w;
    // `y` is the top edge and y grows upwards, so the lower corners are at y - h. The path starts
    // and ends at the bottom left.
    if (!isEllipsePath)
        return {{x, y - h, z}, {x, y, z}, {x + w, y, z}, {x + w, y - h, z}, {x, y - h, z}};
    std::vector<Vector3> points;
    points.reserve(ELLIPSE_POINTS);
    // For bounds (0, 0, 200, 100) the centre is (100, -50). The path starts at (200, -50) and
    // reaches the bottom, (100, -100), at step 9.
    const float cx = x + w / 2, cy = y - h / 2;
    for (int i = 0; i < ELLIPSE_POINTS; ++i) {
        const float angle = ELLIPSE_STEP * static_cast<float>(i);
        points.push_back({cx + w / 2 * std::cos(angle), cy + h / 2 * std::sin(angle), z});
    }
    return points;
}

Plinth::Vector3 CUICommonDef::WorldToViewportPointInOrthographicMode(Vector3 position, Vector3 cameraPos,
                                                                     Vector3 cameraRot, float orthographicSize) {
    HOTFIX_STATIC(CUICommonDef, WorldToViewportPointInOrthographicMode, position, cameraPos, cameraRot,
                  orthographicSize);
    // The inverse of the camera's pose takes world points into the camera's space.
    const Plinth::Matrix4 view =
        Plinth::Matrix4::Compose(cameraPos, Plinth::Quaternion::FromEuler(cameraRot), {1, 1, 1}).Inverse();
    const Plinth::Matrix4 clip = Orthographic(orthographicSize) * view;
    const Vector3 at = clip.TransformPoint(position);
    // An orthographic projection keeps w at 1, so the point needs no division.
    return {at.x * 0.5F + 0.5F, at.y * 0.5F + 0.5F, at.z};
}

} // namespace Quill::UI
