/*
 * XORs data in place with a repeating mask, a word at a time, and turns bytes into hexadecimal
 * text and back.
 */
#include "base/bytes.h"

#include <charconv>

namespace Quill {

void ApplyMask(std::span<char> bytes, ByteView mask) {
    // Eight masks in a row are a whole number of words.
    Bytes stride;
    // A mask of 5 bytes gives a stride of 40, so 100 bytes of data take two strides and a tail of
    // 20.
    while (stride.size() < mask.size() * sizeof(std::uint64_t))
        stride += mask;
    // An empty mask changes nothing, and the divisions below need a stride above zero.
    if (stride.empty())
        return;

    char* at = bytes.data();
    for (std::size_t left = bytes.size() / stride.size(); left > 0; --left) {
        for (ByteReader words(stride); !words.AtEnd(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            // Copied because `at` need not be aligned for a word.
            std::memcpy(&word, at, sizeof word);
            word ^= words.Read<std::uint64_t>();
            std::memcpy(at, &word, sizeof word);
        }
    }
    for (const char byte : ByteView(stride).substr(0, bytes.size() % stride.size())) {
        *at = static_cast<char>(*at ^ byte);
        ++at;
    }
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, since a negative byte would shift to a negative index.
    for (const unsigned char byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

Bytes FromHex(std::string_view text) {
    Bytes bytes;
    while (!text.empty()) {
        if (text.front() == ' ' || text.front() == '\n') {
            text.remove_prefix(1);
            continue;
        }
        std::uint8_t byte = 0;
        // The size test keeps a lone last digit from being read past its end, and the pointer test
        // refuses pairs such as "4g", where parsing stops early.
        if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
            throw FormatError("not a hexadecimal byte string");
        bytes += static_cast<char>(byte);
        text.remove_prefix(2);
    }
    return bytes;
}

} // namespace Quill
