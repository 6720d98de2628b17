/*
 * Turns text into a self-contained Base64 string and back, under a key stretched from a pass
 * phrase. Encryption draws a fresh salt and vector, pads the text, runs the cipher in place and
 * joins salt, vector and cipher text in that order. Decryption cuts the same three parts at fixed
 * offsets, derives the key again from the salt and checks the padding before removing it.
 */
#include "game/string_cipher.h"

#include "base/scope_exit.h"
#include "game/base64.h"
#include "script/hotfix.h"

#include <fmt/core.h>
#include <mcrypt.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Quill::Game {
namespace {

// 256 / 8 = 32 bytes, which is at once the size of the key, the salt, the vector and a cipher
// block.
constexpr std::size_t BLOCK = StringCipher::Keysize / 8;
// Salt, vector and the one block that padding always adds.
constexpr std::size_t SHORTEST = 3 * BLOCK;

Bytes DeriveKey(std::string_view passPhrase, ByteView salt) {
    Bytes key(BLOCK, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()),
                                reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                                StringCipher::DerivationIterations, static_cast<int>(key.size()),
                                reinterpret_cast<unsigned char*>(key.data())))
        throw std::runtime_error("the key could not be derived from the pass phrase");
    return key;
}

// Runs the block cipher over `data`, whose length is whole blocks, in place.
void Crypt(Bytes& data, Bytes key, Bytes iv, bool encrypt) {
    // This is Rijndael with a 256-bit block, which AES does not include, since AES fixes the block
    // at 128 bits. An AES-256 routine therefore cannot read or write this form.
    MCRYPT module =
        mcrypt_module_open(const_cast<char*>(MCRYPT_RIJNDAEL_256), nullptr, const_cast<char*>(MCRYPT_CBC), nullptr);
    if (module == MCRYPT_FAILED)
        throw std::runtime_error("the 256-bit block cipher is unavailable");
    const ScopeExit close([&] { mcrypt_module_close(module); });
    if (mcrypt_generic_init(module, key.data(), static_cast<int>(key.size()), iv.data()) < 0)
        throw std::runtime_error("the 256-bit block cipher refused its key");
    // Scope guards run in reverse order, so the cipher state is released before the module that
    // owns it is closed, also when an exception leaves the function.
    const ScopeExit deinit([&] { mcrypt_generic_deinit(module); });
    const int failed = encrypt ? mcrypt_generic(module, data.data(), static_cast<int>(data.size()))
                               : mdecrypt_generic(module, data.data(), static_cast<int>(data.size()));
    if (failed)
        throw std::runtime_error("the 256-bit block cipher failed");
}

} // namespace

std::string StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    HOTFIX_STATIC(StringCipher, Encrypt, plainText, passPhrase);
    const Bytes salt = Generate256BitsOfRandomEntropy();
    const Bytes iv = Generate256BitsOfRandomEntropy();
    // The output carries no lengths, so `Decrypt` relies on both parts being exactly one block;
    // any other size would shift everything behind it.
    if (salt.size() != BLOCK || iv.size() != BLOCK)
        throw std::runtime_error(fmt::format("salt and initialisation vector must be {} bytes each", BLOCK));
    Bytes data(plainText);
    // Padding is never 0: 5 bytes of text get 27 bytes of value 27, and 32 bytes get a whole
    // further block of 32.
    const std::size_t padding = BLOCK - data.size() % BLOCK;
    data.append(padding, static_cast<char>(padding));
    Crypt(data, DeriveKey(passPhrase, salt), iv, true);
    return ToBase64(salt + iv + data);
}

std::string StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    HOTFIX_STATIC(StringCipher, Decrypt, cipherText, passPhrase);
    Bytes bytes = FromBase64(cipherText);
    if (bytes.size() < SHORTEST || bytes.size() % BLOCK != 0)
        throw FormatError(fmt::format("cipher text must be at least {} bytes in whole blocks of {}, not {}", SHORTEST,
                                      BLOCK, bytes.size()));
    Bytes data = bytes.substr(2 * BLOCK);
    Crypt(data, DeriveKey(passPhrase, ByteView(bytes).substr(0, BLOCK)), bytes.substr(BLOCK, BLOCK), false);
    // The length check above leaves at least one block here, so there is a last byte to read.
    const auto padding = static_cast<unsigned char>(data.back());
    bool padded = padding >= 1 && padding <= BLOCK && padding <= data.size();
    // Each of the last `padding` bytes must hold that same count; the loop stops at the first that
    // differs.
    for (std::size_t i = 0; padded && i < padding; ++i)
        padded = static_cast<unsigned char>(data[data.size() - 1 - i]) == padding;
    if (!padded)
        throw std::runtime_error("the pass phrase is wrong or the cipher text is damaged");
    data.erase(data.size() - padding);
    return data;
}

Bytes StringCipher::Generate256BitsOfRandomEntropy() {
    HOTFIX_STATIC(StringCipher, Generate256BitsOfRandomEntropy);
    Bytes bytes(BLOCK, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("the random generator failed");
    return bytes;
}

} // namespace Quill::Game
