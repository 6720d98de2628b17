#pragma once

#include "base/bytes.h"
#include "script/value.h"

// Plain script data as bytes: nil, booleans, numbers, strings and tables of them. A value is a tag byte and its
// little-endian content; a table is its keys and values in turn, closed by a nil. Reading runs no code.
namespace Quill::Core {

// A compiled list or map is stored as a table. Anything else, and a table that contains itself, raises.
Bytes ArchiveValue(const Script::Value& value);
// Raises `FormatError` unless the bytes are exactly one value.
Script::Value RestoreValue(ByteView bytes);

} // namespace Quill::Core
