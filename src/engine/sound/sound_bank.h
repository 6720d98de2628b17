#pragma once

#include "base/bytes.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace Plinth {

using Quill::Bytes;
using Quill::ByteView;

// An event's identity: a 32-bit and two 16-bit little-endian fields, then eight bytes as they are.
struct SoundGuid {
    std::array<std::uint8_t, 16> bytes{};

    bool operator==(const SoundGuid& other) const {
        std::uint64_t mine[2];
        std::uint64_t theirs[2];
        std::memcpy(mine, bytes.data(), 16);
        std::memcpy(theirs, other.bytes.data(), 16);
        return mine[0] == theirs[0] && mine[1] == theirs[1];
    }
    bool IsZero() const { return *this == SoundGuid{}; }

    // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", upper or lower case; the braces may be left out. Anything else
    // raises `FormatError`.
    static SoundGuid Parse(std::string_view text);
    std::string ToString() const;
    // 32 hex digits of the bytes in order, which is how stored assets keep them.
    static SoundGuid FromHex(std::string_view hex);
    std::string ToHex() const;
};

struct SoundGuidHash {
    std::size_t operator()(const SoundGuid& guid) const;
};

// A number that scripts may set on an instance of the event, kept between its bounds.
struct SoundParameterInfo {
    std::string name;
    float minimum = 0;
    float maximum = 1;
    float initial = 0;
};

struct SoundEventInfo {
    SoundGuid guid;
    std::string path;
    // An encoded sound file, or nothing for an entry that only names the event.
    Bytes sample;
    bool loop = false;
    bool spatial = false;
    // How long a stop that allows fading takes, in seconds.
    float fadeOut = 0;
    std::vector<SoundParameterInfo> parameters;
};

// What a bank file holds. Two files with the same id are the same bank.
struct SoundBankContent {
    SoundGuid id;
    std::vector<SoundEventInfo> events;
};

// The file is "QSBK", a 32-bit version, the id, a 32-bit event count and the events. Lengths are checked against the
// bytes that remain before anything is made of them; whatever does not fit raises `FormatError`.
SoundBankContent ReadSoundBank(ByteView bytes);
Bytes WriteSoundBank(const SoundBankContent& content);

} // namespace Plinth

template <>
struct std::hash<Plinth::SoundGuid> : Plinth::SoundGuidHash {};
