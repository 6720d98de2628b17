#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <optional>

namespace Quill::Core {

// The way to `BundleScrambler` for the launcher and the sound banks. Scripts replace it apart from `CommonDefs`.
class PluginCommonDefs {
public:
    static Bytes GetSecretKey(std::int32_t bytesLength, std::int32_t length);
    static bool IsEncryptBytes(std::optional<ByteView> bytes);
    // Bytes that are scrambled already are scrambled again.
    static Bytes EncryptBytes(ByteView bytes);
    static Bytes DecryptBytes(ByteView bytes);
    // Also leaves the plain marker and payload in the buffer.
    static Bytes DecryptBytes(ByteBuffer& buffer);
};

} // namespace Quill::Core
