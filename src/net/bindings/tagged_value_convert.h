#pragma once

#include "net/tagged_value.h"
#include "script/convert.h"

namespace Quill::Script {

// Scripts get numbers, strings, and views of lists and dictionaries. What they give is a 64-bit integer, a double,
// text for a string, a byte string for a `ByteBuffer`, a list or a dictionary for a view, or a script table.
template <>
struct Convert<Net::TaggedValue> {
    static Fit Fits(Stack, int) { return Fit::Loose; }
    static Net::TaggedValue Get(Stack stack, int index);
    static void Push(Stack stack, const Net::TaggedValue& value);
};

} // namespace Quill::Script
