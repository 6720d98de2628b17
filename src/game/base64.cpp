/*
 * Converts between bytes and Base64 with OpenSSL's block functions, which need output buffers
 * sized in advance and leave padding to the caller.
 */
#include "game/base64.h"

#include "base/text.h"

#include <openssl/evp.h>

namespace Quill::Game {

std::string ToBase64(ByteView bytes) {
    // Each started group of 3 bytes takes 4 characters, so 4 bytes give 8. The encoder also writes
    // a closing zero, which falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

Bytes FromBase64(std::string_view text) {
    text = Trim(text);
    // The block decoder counts padding as zero bytes and skips inner white space, so the form is checked here.
    if (text.size() % 4 != 0)
        throw FormatError("the text is not Base64: its length is not a multiple of 4");
    // For "QQ==" this is 2, so the loop checks just "QQ". An equals sign anywhere earlier is
    // refused.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    for (std::size_t i = 0; i + padding < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'))
            throw FormatError("the text is not Base64");
    }
    Bytes bytes(text.size() / 4 * 3, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0)
        throw FormatError("the text is not Base64");
    // "QQ==" decodes to 3 bytes, and dropping 2 leaves the real one. Empty text gives no bytes.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

} // namespace Quill::Game
