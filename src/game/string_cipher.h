#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quill::Game {

// Encrypts long texts under a pass phrase, for the scripts. The Base64 text holds a fresh 32-byte salt, a fresh
// 32-byte initialisation vector and the text's UTF-8 bytes under Rijndael with a 256-bit block and key in CBC mode
// with PKCS #7 padding, the key derived from the pass phrase and the salt by PBKDF2 over HMAC-SHA1. There is no
// authentication: the peers read exactly this form. Main thread only.
class StringCipher {
public:
    // Bits of key, salt and initialisation vector.
    static constexpr std::int32_t Keysize = 256;
    static constexpr std::int32_t DerivationIterations = 1000;

    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
    // Raises on text that is not Base64, that is shorter than salt, vector and one block or not whole blocks, and
    // on a wrong pass phrase or damaged bytes, whose padding does not verify.
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);
    // From the cryptographic random generator.
    static Bytes Generate256BitsOfRandomEntropy();
};

} // namespace Quill::Game
