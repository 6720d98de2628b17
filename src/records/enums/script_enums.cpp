/*
 * Looks up enumeration members in the scripts' tables and carries the resulting numbers as script
 * objects.
 */
#include "records/enums/script_enums.h"

#include "script/convert.h"

namespace Quill::Records {

std::int32_t ScriptEnumMember(std::string_view enumeration, const char* member) {
    return Core::CommonDefs::GetPCGameEnum(enumeration, Script::Value::From(member));
}

std::int32_t ScriptEnumValue::At(Script::Stack stack, int index, const Script::ClassInfo& enumeration) {
    if (const Object* instance = stack.InstanceAt(index, &enumeration))
        return static_cast<const ScriptEnumValue*>(instance)->m_Value;
    // A wrapped value of another enumeration is not a whole number, so it is rejected here and not
    // read as its number.
    if (!stack.IsWholeNumber(index))
        stack.Reject(index, enumeration.ShortName());
    return Script::Get<std::int32_t>(stack, index);
}

// The new value belongs to the same enumeration; the number held by this one plays no part.
Ref<ScriptEnumValue> ScriptEnumValue::Item(const Script::Value& member) const {
    return New<ScriptEnumValue>(m_Enumeration, Core::CommonDefs::GetPCGameEnum(m_Enumeration.ShortName(), member));
}

bool ScriptEnumValue::Equals(const Object* other) const {
    // The cast gives null for a null `other` as well as for another class, so both compare
    // unequal.
    const auto* peer = dynamic_cast<const ScriptEnumValue*>(other);
    return peer && &peer->m_Enumeration == &m_Enumeration && peer->m_Value == m_Value;
}

} // namespace Quill::Records
