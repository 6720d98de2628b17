#pragma once

#include "script/class_info.h"

#include <string>
#include <string_view>

namespace Plinth {

// JSON as the values of stored fields, so that one file alone compiles the parser. Objects keep their order, and
// comments are allowed. Malformed text, or nesting beyond 200, raises `FormatError`.
Quill::Script::FieldValue ParseJson(std::string_view text);
// A reference to an object has no JSON form, and raises.
std::string ToJson(const Quill::Script::FieldValue& value);

// The member of that name; null when there is none, or when `record` is no record.
const Quill::Script::FieldValue* FindMember(const Quill::Script::FieldValue& record, std::string_view name);

} // namespace Plinth
