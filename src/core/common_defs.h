#pragma once

#include "base/bytes.h"
#include "script/value.h"

#include <cstdint>
#include <optional>

namespace Quill {

// Definitions that the whole game shares. The byte operations are the game's way to `BundleScrambler`.
class CommonDefs {
public:
    // How many heart-beat periods without a reset end a server connection.
    static inline std::uint32_t MAX_HEARTBEAT_COUNT = 10;

    // The integer under `key` in the global script table `enumName`. Nothing is cached. A missing table or a wrong
    // entry is logged and gives 0.
    static std::int32_t GetPCGameEnum(std::string_view enumName, const Script::Value& key);

    static Bytes GetSecretKey(std::int32_t bytesLength, std::int32_t length);
    static bool IsEncryptBytes(std::optional<ByteView> bytes);
    // Bytes that are scrambled already come back as they are.
    static Bytes EncryptBytes(ByteView bytes);
    static Bytes DecryptBytes(ByteView bytes);
    // Also leaves the plain marker and payload in the buffer.
    static Bytes DecryptBytes(ByteBuffer& buffer);
};

} // namespace Quill
