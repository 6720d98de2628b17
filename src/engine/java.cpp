/*
 * A Java object is held here as two tables by name, one of methods with their signatures and
 * bodies and one of field values. A call picks a form by its arguments, converts them to that
 * form's parameter types and runs the body; a write to a field converts in the same way to the
 * type that the field already has. What does not fit, or has no body, raises a `JavaError`.
 */
#include "engine/java.h"

#include <fmt/format.h>

#include <algorithm>

namespace Plinth {
using namespace Quill;
namespace {

// The alternatives of `JavaValue` and the enumerators of `JavaType` share one order, which this
// cast and the names below rely on; a new type must take the same place in all three.
JavaType TypeOf(const JavaValue& value) {
    return static_cast<JavaType>(value.index());
}

std::string_view NameOf(JavaType type) {
    constexpr std::string_view NAMES[] = {"null", "boolean", "int", "float", "String", "Object", "Runnable", "double"};
    return NAMES[static_cast<int>(type)];
}

bool IsOfType(const JavaValue& value, JavaType type) {
    return TypeOf(value) == type;
}

bool CanCoerce(const JavaValue& value, JavaType type) {
    const JavaType from = TypeOf(value);
    return from == type || (from == JavaType::Int && (type == JavaType::Float || type == JavaType::Double)) ||
           (from == JavaType::Float && type == JavaType::Double) ||
           (from == JavaType::Void && (type == JavaType::Object || type == JavaType::String));
}

} // namespace

std::string DescribeCall(const JavaObject& owner, std::string_view method, std::span<const JavaValue> arguments) {
    std::vector<std::string_view> types;
    for (const JavaValue& argument : arguments)
        types.push_back(NameOf(TypeOf(argument)));
    return fmt::format("{}.{}({})", owner.ClassName(), method, fmt::join(types, ", "));
}

// Int 3 becomes 3.0 for a float or a double, but a float never becomes an int. A null for a String
// stays null, since only the receiver knows whether it can take one.
JavaValue Detail::Coerce(JavaValue value, JavaType type) {
    if (IsOfType(value, type))
        return value;
    if (!CanCoerce(value, type))
        throw JavaError(fmt::format("expected a Java {}, got {}", NameOf(type), NameOf(TypeOf(value))));
    if (type == JavaType::Float)
        return ToJava(static_cast<float>(std::get<std::int32_t>(value)));
    if (type == JavaType::Double) {
        if (const auto* whole = std::get_if<std::int32_t>(&value))
            return ToJava(static_cast<double>(*whole));
        return ToJava(static_cast<double>(std::get<float>(value)));
    }
    if (type == JavaType::String)
        return value;
    // What is left is null for an object; it becomes an empty reference so that the value carries
    // the Object type.
    return ToJava(Ref<JavaObject>());
}

void Detail::RaiseNullText() {
    throw JavaError("expected a Java String, got null");
}

JavaObject::JavaObject(std::string className) : m_ClassName(std::move(className)) {}

JavaObject::~JavaObject() = default;

JavaValue JavaObject::Invoke(std::string_view method, std::vector<JavaValue> arguments) {
    // Holds the object until the call is over, even if the body drops the last other reference to
    // it.
    const Ref<JavaObject> self = this;
    if (s_CallObserver)
        s_CallObserver(*this, method, arguments);
    const Method& chosen = Choose(method, arguments);
    if (!chosen.body)
        throw JavaError(DescribeCall(*this, method, arguments) + " is unavailable on this platform");
    // `Choose` matched the number of arguments as well as their types, so the index stays within
    // the parameters and no conversion here raises.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        arguments[i] = Detail::Coerce(std::move(arguments[i]), chosen.signature.parameters[i]);
    return chosen.body(arguments);
}

JavaValue JavaObject::Read(std::string_view field) {
    return Field(field);
}

void JavaObject::Write(std::string_view field, JavaValue value) {
    JavaValue& stored = Field(field);
    // A field keeps its type in its value, which a null text would lose.
    if (IsOfType(value, JavaType::Void) && IsOfType(stored, JavaType::String))
        Detail::RaiseNullText();
    // An int written to a double field is stored as a double, and a null written to an object
    // field as an empty reference, so the field's type survives.
    stored = Detail::Coerce(std::move(value), TypeOf(stored));
}

JavaObject& JavaObject::Declare(std::string_view method, JavaSignature signature) {
    m_Methods[std::string(method)].push_back({.signature = std::move(signature), .declared = true});
    return *this;
}

// Parameters and result must both match for a body to be replaced. New parameters add an overload
// only while no form of the name is declared; known parameters with another result raise.
JavaObject& JavaObject::DefineErased(std::string_view method, JavaSignature signature, Body body) {
    std::vector<Method>& forms = m_Methods[std::string(method)];
    const auto known = std::ranges::find_if(
        forms, [&](const Method& form) { return form.signature.parameters == signature.parameters; });
    if (known != forms.end() && known->signature.result == signature.result)
        known->body = std::move(body);
    else if (known == forms.end() && std::ranges::none_of(forms, &Method::declared))
        forms.push_back({std::move(signature), std::move(body)});
    else
        throw JavaError(fmt::format("{}.{} has another signature", m_ClassName, method));
    return *this;
}

const JavaObject::Method& JavaObject::Choose(std::string_view method, std::span<const JavaValue> arguments) const {
    if (const auto forms = m_Methods.find(method); forms != m_Methods.end()) {
        // Exact types are tried on all forms before conversions, so an int picks (int) even when
        // (float) was added first. Among forms that need a conversion, the first one added wins.
        for (const auto suits : {IsOfType, CanCoerce}) {
            for (const Method& form : forms->second) {
                if (std::ranges::equal(arguments, form.signature.parameters, suits))
                    return form;
            }
        }
    }
    throw JavaError("no such Java method: " + DescribeCall(*this, method, arguments));
}

JavaValue& JavaObject::Field(std::string_view field) {
    const auto found = m_Fields.find(field);
    if (found == m_Fields.end())
        throw JavaError(fmt::format("no such Java field: {}.{}", m_ClassName, field));
    return found->second;
}

} // namespace Plinth
