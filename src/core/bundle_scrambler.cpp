#include "core/bundle_scrambler.h"

#include "base/numbers.h"
#include "base/settings.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quill::Core::BundleScrambler {
namespace {

Bytes KeyOfFile(std::size_t fileLength) {
    if (fileLength < MARKER.size())
        throw FormatError("the data is too short to be scrambled");
    return Key(static_cast<std::int32_t>(fileLength - MARKER.size()));
}

} // namespace

Bytes KeyText() {
    Bytes text = Settings::Text("bundle.key");
    if (text.size() != KEY_LENGTH)
        throw FormatError(fmt::format("the setting \"bundle.key\" must be {} characters", KEY_LENGTH));
    return text;
}

Bytes Key(std::int32_t payloadLength, int length) {
    if (length < 0 || length > KEY_LENGTH)
        throw std::out_of_range(fmt::format("the key length {} is outside 0 to {}", length, KEY_LENGTH));
    Bytes key = KeyText();
    key.resize(length == 0 ? KEY_LENGTH : length);
    // Files in the field depend on the wrapped product, and on the negative remainder that it can leave.
    for (char& byte : key)
        byte = static_cast<char>(WrappingMultiply(payloadLength, static_cast<std::uint8_t>(byte)) % 255);
    return key;
}

bool IsScrambled(ByteView bytes) {
    if (bytes.size() < MARKER.size())
        return false;
    Bytes head(bytes.substr(0, MARKER.size()));
    ApplyMask(head, KeyOfFile(bytes.size()));
    return head == MARKER;
}

Bytes Scramble(ByteView payload) {
    Bytes file(MARKER);
    file += payload;
    ApplyMask(file, KeyOfFile(file.size()));
    return file;
}

Bytes Unscramble(ByteView scrambled) {
    Bytes key = KeyOfFile(scrambled.size());
    std::ranges::rotate(key, key.begin() + MARKER.size());
    Bytes payload(scrambled.substr(MARKER.size()));
    ApplyMask(payload, key);
    return payload;
}

Bytes UnscrambleInPlace(Bytes& scrambled) {
    ApplyMask(scrambled, KeyOfFile(scrambled.size()));
    return scrambled.substr(MARKER.size());
}

} // namespace Quill::Core::BundleScrambler
