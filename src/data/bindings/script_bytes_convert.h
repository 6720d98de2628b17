/*
 * Lets bound functions take bytes as one view type from either a script string or a `ByteBuffer`,
 * valid while that argument stays alive and unchanged.
 */
#pragma once

#include "data/properties/script_cursor.h"
#include "script/convert.h"

template <>
struct Quill::Script::Convert<Quill::Data::ScriptBytes> {
    static Fit Fits(Stack stack, int index) {
        return ExactIf(stack.TypeAt(index) == Type::String || dynamic_cast<ByteBuffer*>(stack.ObjectAt(index)));
    }
    static Data::ScriptBytes Get(Stack stack, int index) {
        const auto* buffer = dynamic_cast<ByteBuffer*>(stack.ObjectAt(index));
        return {buffer ? ByteView(buffer->bytes) : stack.ToText(index)};
    }
};
