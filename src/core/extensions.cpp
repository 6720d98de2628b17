#include "core/extensions.h"

#include <algorithm>

namespace Quill {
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

} // namespace Quill
