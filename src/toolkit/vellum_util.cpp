/*
 * Tells whether a screen point touches the interface, and measures where the characters of a text
 * stand in a label. The measuring methods share one path: `UpdateCharacterPosition` sets the text,
 * fills two points for each printed character and shifts them around the pivot, and the other two
 * read a middle or a box from those points. Asking for a position or a size therefore changes the
 * label's text.
 */
#include "toolkit/vellum_util.h"

#include "engine/box_collider.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "script/hotfix.h"
#include "toolkit/camera.h"
#include "toolkit/label.h"
#include "toolkit/vellum_text.h"

#include <algorithm>

namespace Vellum {
namespace {

constexpr float TOUCH_REACH = 100;

} // namespace

int VellumUtil::UILayerMask() {
    static const int mask = [] {
        const int layer = Plinth::Layers::NameToLayer("UI");
        // The bit is shifted as unsigned, so that layer 31 works too; layer 5 gives 32. A missing
        // layer must not reach the shift, as a negative one is undefined.
        return layer < 0 ? 0 : static_cast<int>(1U << layer);
    }();
    return mask;
}

bool VellumUtil::HasTouchOnUI(Plinth::Vector3 pos) {
    HOTFIX_STATIC(VellumUtil, HasTouchOnUI, pos);
    const Plinth::Camera* camera = ToolkitCamera::CurrentCamera();
    if (!camera || Plinth::Screen::height <= 0)
        return false;
    const Plinth::Ray ray = camera->ScreenPointToRay({pos.x, pos.y}, {Plinth::Screen::width, Plinth::Screen::height});
    return !Plinth::BoxCollider::RaycastAll(ray.origin, ray.direction, UILayerMask(), TOUCH_REACH).empty();
}

void VellumUtil::UpdateCharacterPosition(ToolkitLabel& label, const std::string& str,
                                         std::vector<Plinth::Vector3>& verts, std::vector<int>& indices) {
    HOTFIX_STATIC(VellumUtil, UpdateCharacterPosition, label, str, Quill::Script::Out(verts),
                  Quill::Script::Out(indices));
    label.SetText(str);
    verts.clear();
    indices.clear();
    VellumText::PrintExactCharacterPositions(label.LayoutSettings(), Quill::ToUtf16(str), verts, indices);
    // The text prints from its top left; the pivot's share of the size moves it there.
    const Vector2 pivot = PivotOffset(label.Pivot());
    const float w = static_cast<float>(label.Width());
    const float h = static_cast<float>(label.Height());
    // A label 200 by 40 with its pivot in the centre, (0.5, 0.5), shifts by (-100, 20); with a top
    // left pivot, (0, 1), nothing moves.
    const Plinth::Vector3 shift{-pivot.x * w, (1 - pivot.y) * h, 0};
    for (Plinth::Vector3& vert : verts)
        vert = vert + shift;
}

Plinth::Vector2 VellumUtil::CalculateSinglePosition(ToolkitLabel& label, const std::string& text, int index) {
    HOTFIX_STATIC(VellumUtil, CalculateSinglePosition, label, text, index);
    std::vector<Plinth::Vector3> verts;
    std::vector<int> indices;
    UpdateCharacterPosition(label, text, verts, indices);
    if (verts.size() < 2)
        return {};
    const auto found = std::ranges::find(indices, index);
    // Points 2k and 2k + 1 belong to the character in `indices[k]`; the last pair stands in when
    // `index` is not among them. With indices 0 and 2 and four points, index 2 gives the pair at
    // 2.
    std::size_t first = verts.size() - 2;
    if (const auto k = static_cast<std::size_t>(found - indices.begin());
        found != indices.end() && 2 * k + 1 < verts.size())
        first = 2 * k;
    const Plinth::Vector3 middle = (verts[first] + verts[first + 1]) * 0.5F;
    return {middle.x, middle.y};
}

Plinth::Vector2 VellumUtil::CalculatePrintedSize(ToolkitLabel& label, const std::string& text) {
    HOTFIX_STATIC(VellumUtil, CalculatePrintedSize, label, text);
    std::vector<Plinth::Vector3> verts;
    std::vector<int> indices;
    UpdateCharacterPosition(label, text, verts, indices);
    // Both start at the pivot, so characters that reach from x 10 to x 50 give a width of 50, not
    // 40.
    Vector2 min;
    Vector2 max;
    for (const Plinth::Vector3& vert : verts) {
        min = {std::min(min.x, vert.x), std::min(min.y, vert.y)};
        max = {std::max(max.x, vert.x), std::max(max.y, vert.y)};
    }
    return {max.x - min.x, max.y - min.y};
}

} // namespace Vellum
