#pragma once

#include "core/common_defs.h"

namespace Quill::Records {

// The value of `member` in the scripts' table `enumeration`.
std::int32_t ScriptEnumMember(std::string_view enumeration, const char* member);

// A value of an enumeration whose members the scripts define, in a global table named like the class `Self`:
//
//     const EnumGender male = EnumGender::Inst["eMale"];
//
// Any integer converts to one, unchecked, and back.
template <class Self>
class ScriptEnum {
public:
    static const Self Inst;

    constexpr ScriptEnum(std::int32_t value) : m_Value(value) {}
    constexpr operator std::int32_t() const { return m_Value; }

    Self operator[](const char* member) const { return ScriptEnumMember(Self::NAME, member); }

private:
    std::int32_t m_Value;
};

template <class Self>
const Self ScriptEnum<Self>::Inst = 0;

#define SCRIPT_ENUM(Name)                                                                                              \
    struct Name : ScriptEnum<Name> {                                                                                   \
        static constexpr std::string_view NAME = #Name;                                                                \
        using ScriptEnum::ScriptEnum;                                                                                  \
    };
#include "records/enums/script_enums.inc"

// A value of any of these enumerations while a script holds it. It never changes.
class ScriptEnumValue final : public Object {
public:
    ScriptEnumValue(const Script::ClassInfo& enumeration, std::int32_t value)
        : m_Enumeration(enumeration), m_Value(value) {}

    // Raises `Mismatch` unless the value at `index` is an integer or a value of `enumeration`.
    static std::int32_t At(Script::Stack stack, int index, const Script::ClassInfo& enumeration);

    std::int32_t Value() const { return m_Value; }
    Ref<ScriptEnumValue> Item(const Script::Value& member) const;
    bool Equals(const Object* other) const;

    const Script::ClassInfo* ScriptClass() const override { return &m_Enumeration; }

private:
    const Script::ClassInfo& m_Enumeration;
    std::int32_t m_Value;
};

} // namespace Quill::Records

// How a value crosses to scripts is in records/bindings/script_enum_convert.h, which only the files that convert one
// include.
namespace Quill::Script {

template <class T>
    requires std::derived_from<T, Records::ScriptEnum<T>>
struct Convert<T>;

} // namespace Quill::Script
