#include "core/extensions.h"

#include "toolkit/grid.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/table.h"

#include <algorithm>
#include <stdexcept>

namespace Quill::Core {
namespace {

using Plinth::Color;
using Plinth::SceneObject;
using Plinth::Vector3;

Vector3 With(Vector3 vector, float Vector3::*axis, float value) {
    vector.*axis = value;
    return vector;
}

void RemoveChild(const Ref<SceneObject> child) {
    child->SetParent(nullptr);
    child->Destroy();
}

std::vector<Ref<SceneObject>> ChildrenOf(const Vellum::ToolkitLayout& layout, bool includeInactive) {
    std::vector<Ref<SceneObject>> children;
    for (const Ref<SceneObject>& child : layout.Owner().Children()) {
        if (includeInactive || child->ActiveSelf())
            children.push_back(child);
    }
    return children;
}

const Vellum::ToolkitPanel& PanelOf(const Vellum::ToolkitScrollView& scrollView) {
    const Vellum::ToolkitPanel* panel = scrollView.Panel();
    if (!panel)
        throw std::invalid_argument("the scroll view has no panel");
    return *panel;
}

} // namespace

Color Extensions::SetColorFromRGBA32(Color, int r, int g, int b, int a) {
    const auto fraction = [](int component) { return static_cast<float>(std::clamp(component, 0, 255)) / 255; };
    return {fraction(r), fraction(g), fraction(b), fraction(a)};
}

Color Extensions::StringHexToColor(std::string_view text) {
    const Bytes bytes = FromHex(text.substr(0, 8));
    if (bytes.size() != 4)
        throw FormatError("a colour has eight hexadecimal digits");
    const auto at = [&](std::size_t position) { return static_cast<std::uint8_t>(bytes[position]); };
    return SetColorFromRGBA32({}, at(0), at(1), at(2), at(3));
}

void Extensions::RemoveAllChildren(SceneObject* parent) {
    while (parent && !parent->Children().empty())
        RemoveChild(parent->Children().front());
}

void Extensions::RemoveLastChild(SceneObject* parent) {
    if (parent && !parent->Children().empty())
        RemoveChild(parent->Children().back());
}

void Extensions::SetLayerRecursively(SceneObject& root, int layer) {
    root.ForEachInTree([layer](SceneObject& object) { object.SetLayer(layer); });
}

void Extensions::GetChildren(const Vellum::ToolkitTable& table, std::vector<Ref<SceneObject>>& list,
                             bool includeInactive) {
    list = ChildrenOf(table, includeInactive);
}

void Extensions::GetChildren(const Vellum::ToolkitGrid& grid, std::vector<Ref<SceneObject>>& list,
                             bool includeInactive) {
    list = ChildrenOf(grid, includeInactive);
}

Vector3 Extensions::GetTopPos(const Vellum::ToolkitScrollView& scrollView) {
    const Vellum::ToolkitPanel& panel = PanelOf(scrollView);
    const Plinth::Vector4 region = panel.BaseClipRegion();
    const Plinth::Vector2 offset = panel.ClipOffset();
    return {region.x + offset.x, region.y + offset.y + region.w / 2 - panel.ClipSoftness().y, 0};
}

Vector3 Extensions::GetLeftPos(const Vellum::ToolkitScrollView& scrollView) {
    const Vellum::ToolkitPanel& panel = PanelOf(scrollView);
    const Plinth::Vector4 region = panel.BaseClipRegion();
    const Plinth::Vector2 offset = panel.ClipOffset();
    return {region.x + offset.x - region.z / 2 + panel.ClipSoftness().x, region.y + offset.y, 0};
}

void Extensions::SetLocalPositionX(SceneObject& object, float x) {
    object.SetLocalPosition(With(object.LocalPosition(), &Vector3::x, x));
}

void Extensions::SetLocalPositionY(SceneObject& object, float y) {
    object.SetLocalPosition(With(object.LocalPosition(), &Vector3::y, y));
}

void Extensions::SetLocalPositionZ(SceneObject& object, float z) {
    object.SetLocalPosition(With(object.LocalPosition(), &Vector3::z, z));
}

void Extensions::SetPositionX(SceneObject& object, float x) {
    object.SetPosition(With(object.Position(), &Vector3::x, x));
}

void Extensions::SetPositionY(SceneObject& object, float y) {
    object.SetPosition(With(object.Position(), &Vector3::y, y));
}

void Extensions::SetPositionZ(SceneObject& object, float z) {
    object.SetPosition(With(object.Position(), &Vector3::z, z));
}

} // namespace Quill::Core
