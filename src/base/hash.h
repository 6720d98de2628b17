#pragma once

#include "base/bytes.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Quill {

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest Md5(ByteView bytes);

// The MD5 digest of bytes that come in pieces.
class Md5Hasher {
public:
    Md5Hasher();
    Md5Hasher(Md5Hasher&&) noexcept;
    Md5Hasher& operator=(Md5Hasher&&) noexcept;
    ~Md5Hasher();

    void Add(ByteView bytes);
    // Once only.
    Md5Digest Finish();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

inline ByteView AsBytes(const Md5Digest& digest) {
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

} // namespace Quill
