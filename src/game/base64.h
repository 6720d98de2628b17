#pragma once

#include "base/bytes.h"

namespace Quill::Game {

// The standard alphabet with "=" padding, as the servers write it.
std::string ToBase64(ByteView bytes);
// Raises `FormatError` on anything but whole groups of that alphabet; surrounding white space is allowed.
Bytes FromBase64(std::string_view text);

} // namespace Quill::Game
