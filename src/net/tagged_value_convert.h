#pragma once

#include "net/tagged_value.h"
#include "script/convert.h"

namespace Quill {

// Scripts get numbers, strings, and views of lists and dictionaries. What they give is a 64-bit integer, a double,
// text for a string, a byte string for a `ByteBuffer`, a list or a dictionary for a view, or a script table.
template <>
struct Script::Convert<TaggedValue> {
    static Fit Fits(Stack, int) { return Fit::Loose; }
    static TaggedValue Get(Stack stack, int index);
    static void Push(Stack stack, const TaggedValue& value);
};

} // namespace Quill
