#pragma once

#include "pack/packer.h"
#include "script/value.h"

namespace Quill::Pack {

// The stored design-data file whose root table holds what `root` holds. The same data gives the same bytes.
// What the file could not give back raises `FormatError`, naming the keys that lead to it.
Bytes WriteDesignData(const Script::Table& root);

// The same for Lua files that each return a table, which is named after its file.
Bytes PackDesignData(const FileTree& sources);

} // namespace Quill::Pack
