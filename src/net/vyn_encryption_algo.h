#pragma once

#include "base/bytes.h"

#include <array>
#include <cstdint>
#include <span>

namespace Quill::Net {

// An RC4 state. Scripts may write anything into it; only the low byte of each word counts.
class RC4_KEY_FORK final : public Object {
public:
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::array<std::uint32_t, 256> data{};
};

// Derives the scripts' stream key from material that the game server sends, provided that the material was made for
// this login's ticket. A length beyond the bytes given raises. Main thread only.
class VynEncryptionAlgo {
public:
    static constexpr int GEN_CIPHER_LEN = 128;

    static void OnGotLoginTicket(std::string_view ticket);

    // Material that does not belong to the ticket is no error: the key is then random.
    static void DoVynSetRC4Key(RC4_KEY_FORK& key, std::uint32_t len, ByteView data);
    // Continues the key stream. `indata` and `outdata` may be the same bytes.
    static void RC4_fork(RC4_KEY_FORK& key, std::uint32_t len, ByteView indata, std::span<char> outdata);

    static Bytes Md5Sum(ByteView bytes, int offset, int count);
    // The digest read as text, so that most of it is replacement characters.
    static std::string LuaMd5Sum(std::string_view byteStr);

    // The hash of the latest ticket.
    static inline std::uint32_t s_Secret = 0;
};

} // namespace Quill::Net
