#include "engine/math.h"

#include "engine/bindings/bindings.h"
#include "script/bind.h"

namespace Plinth {
namespace {

using namespace Quill::Script;

template <class V>
Class<V> Vector(std::string_view name) {
    return Class<V>(name)
        .Property("Length", &V::Length)
        .Operator("__add", &V::operator+)
        .Operator("__sub", &V::operator-)
        .Operator("__mul", &V::operator*)
        .Operator("__mul", [](float factor, V vector) { return vector * factor; })
        .Operator("__div", &V::operator/)
        .Operator("__unm", [](V vector) { return vector * -1; });
}

} // namespace

void BindMath() {
    Vector<Vector2>("Plinth.Vector2").Constructor<float, float>().Stored("x", &Vector2::x).Stored("y", &Vector2::y);

    Vector<Vector3>("Plinth.Vector3")
        .Constructor<float, float, float>()
        .Stored("x", &Vector3::x)
        .Stored("y", &Vector3::y)
        .Stored("z", &Vector3::z)
        .Property("Normalized", &Vector3::Normalized)
        .Static("Dot", &Vector3::Dot)
        .Static("Cross", &Vector3::Cross);

    Class<Vector4>("Plinth.Vector4")
        .Constructor<float, float, float, float>()
        .Stored("x", &Vector4::x)
        .Stored("y", &Vector4::y)
        .Stored("z", &Vector4::z)
        .Stored("w", &Vector4::w);

    Class<Quaternion>("Plinth.Quaternion")
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Static("FromEuler", &Quaternion::FromEuler)
        .Method("ToEuler", &Quaternion::ToEuler)
        .Static("AngleAxis", &Quaternion::AngleAxis)
        .Static("LookRotation", &Quaternion::LookRotation)
        .Static("LookRotation", [](Vector3 forward) { return Quaternion::LookRotation(forward); })
        .Static("Slerp", &Quaternion::Slerp)
        .Method("Inverse", &Quaternion::Inverse)
        .Operator("__mul", Pick<Quaternion>(&Quaternion::operator*))
        .Operator("__mul", Pick<Vector3>(&Quaternion::operator*))
        .Stored("x", &Quaternion::x)
        .Stored("y", &Quaternion::y)
        .Stored("z", &Quaternion::z)
        .Stored("w", &Quaternion::w);

    Class<Color>("Plinth.Color")
        .Constructor<float, float, float>()
        .Constructor<float, float, float, float>()
        .Stored("r", &Color::r)
        .Stored("g", &Color::g)
        .Stored("b", &Color::b)
        .Stored("a", &Color::a);

    Class<Rect>("Plinth.Rect")
        .Constructor<float, float, float, float>()
        .Method("Contains", &Rect::Contains)
        .Stored("x", &Rect::x)
        .Stored("y", &Rect::y)
        .Stored("width", &Rect::width)
        .Stored("height", &Rect::height);
}

} // namespace Plinth
