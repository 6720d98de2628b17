#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <string_view>

// One value as the whole of an MS-NRBF stream, as the runtime's binary object serialization writes it: a text, an
// array of bytes, or a boxed primitive.
namespace Quill::Patch::Nrbf {

Bytes WriteText(std::string_view text);
Bytes WriteByteArray(ByteView bytes);
Bytes WriteBoxed(bool value);
Bytes WriteBoxed(std::int64_t value);
Bytes WriteBoxed(double value);

} // namespace Quill::Patch::Nrbf
