#pragma once

#include "base/bytes.h"

#include <array>
#include <cstdint>

namespace Quill {

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest Md5(ByteView bytes);

inline ByteView AsBytes(const Md5Digest& digest) {
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

} // namespace Quill
