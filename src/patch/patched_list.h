#pragma once

#include "patch/checksum_data.h"

#include <span>
#include <vector>

// The list of patched files as it is stored: an MS-NRBF stream of one generic list of `CheckSumData`.
namespace Quill::Patch {

Bytes WritePatchedList(std::span<const CheckSumData> entries);

// Knows that one shape and makes nothing else: a stream of any other object is an empty list.
// Raises `FormatError` for a damaged stream.
std::vector<CheckSumData> ReadPatchedList(ByteView stream);

} // namespace Quill::Patch
