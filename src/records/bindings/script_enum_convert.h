/*
 * Lets scripts pass and receive the enumerations whose members they define: an argument may be a
 * wrapped value or a bare integer, and results are always wrapped.
 */
#pragma once

#include "records/enums/script_enums.h"
#include "script/convert.h"

namespace Quill::Script {

template <class T>
    requires std::derived_from<T, Records::ScriptEnum<T>>
struct Convert<T> {
    // A value of this very enumeration fits better than an integer, so an overload for the
    // enumeration is told apart from one for numbers.
    static Fit Fits(Stack stack, int index) {
        if (stack.InstanceAt(index, &ClassOf<T>()))
            return Fit::Exact;
        return stack.IsWholeNumber(index) ? Fit::Loose : Fit::No;
    }
    static T Get(Stack stack, int index) { return Records::ScriptEnumValue::At(stack, index, ClassOf<T>()); }
    static void Push(Stack stack, T value) {
        stack.PushObject(New<Records::ScriptEnumValue>(ClassOf<T>(), value).Get());
    }
};

} // namespace Quill::Script
