/*
 * Turns sound banks into bytes and back, and GUIDs into text or hex digits and back. Reading walks
 * one ByteReader from front to back: ReadSoundBank takes the header and calls ReadEvent, which
 * calls ReadParameter, and each leaves the reader where the next field begins. WriteSoundBank
 * appends the same fields in the same order, so a change of layout has to be made on both sides.
 * Content that breaks a rule on reading raises FormatError; a path, name or sample too long for
 * its length field raises std::length_error on writing.
 */
#include "engine/sound/sound_bank.h"

#include "base/bytes.h"

#include <fmt/format.h>

#include <cmath>
#include <unordered_set>

namespace Plinth {
namespace {

using Quill::ByteReader;
using Quill::FormatError;

constexpr ByteView MAGIC = "QSBK";
constexpr std::uint32_t VERSION = 1;
constexpr std::uint8_t LOOP = 1;
constexpr std::uint8_t SPATIAL = 2;
constexpr std::uint8_t KNOWN_FLAGS = LOOP | SPATIAL;
constexpr float LONGEST_FADE = 60;
// A GUID, a path length, the flags, the fade, a parameter count and a sample length.
constexpr std::size_t SMALLEST_EVENT = 16 + 2 + 1 + 4 + 1 + 4;
constexpr std::size_t SMALLEST_PARAMETER = 1 + 3 * 4;
// The field lengths of a GUID's text, between the dashes.
constexpr int GROUPS[] = {8, 4, 4, 4, 12};

// Each digit shifts the value left by four bits, so "1f" gives 1 * 16 + 15 = 31. Parse passes at
// most 12 digits, which is 48 bits and fits.
std::uint64_t ReadHexNumber(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = Quill::HexDigitValue(c);
        if (digit < 0)
            throw FormatError(fmt::format("\"{}\" is not hexadecimal", digits));
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

template <class T>
void Put(std::uint8_t* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

// Copies through memcpy because a byte pointer need not be aligned for T; the value is taken in
// the machine's own byte order.
template <class T>
T Get(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::string ReadText(ByteReader& reader, std::size_t length) {
    return std::string(reader.Take(length));
}

// Refuses NaN and the infinities, so the range checks of the callers compare ordinary numbers.
float ReadFinite(ByteReader& reader, const char* what) {
    const auto value = reader.Read<float>();
    if (!std::isfinite(value))
        throw FormatError(fmt::format("a sound bank holds a {} that is not a number", what));
    return value;
}

SoundParameterInfo ReadParameter(ByteReader& reader) {
    SoundParameterInfo parameter;
    parameter.name = ReadText(reader, reader.Read<std::uint8_t>());
    parameter.minimum = ReadFinite(reader, "parameter bound");
    parameter.maximum = ReadFinite(reader, "parameter bound");
    parameter.initial = ReadFinite(reader, "parameter value");
    // Since the starting value must lie between the bounds, a minimum above the maximum is refused
    // here too; equal bounds pass when the value equals them.
    if (parameter.name.empty() || !(parameter.minimum <= parameter.initial && parameter.initial <= parameter.maximum))
        throw FormatError("a sound bank holds a parameter without a name or out of its bounds");
    return parameter;
}

SoundEventInfo ReadEvent(ByteReader& reader) {
    SoundEventInfo event;
    std::memcpy(event.guid.bytes.data(), reader.Take(16).data(), 16);
    event.path = ReadText(reader, reader.Read<std::uint16_t>());
    const auto flags = reader.Read<std::uint8_t>();
    if (flags & ~KNOWN_FLAGS)
        throw FormatError("a sound bank holds an event with unknown flags");
    event.loop = flags & LOOP;
    event.spatial = flags & SPATIAL;
    event.fadeOut = ReadFinite(reader, "fade");
    if (event.fadeOut < 0 || event.fadeOut > LONGEST_FADE)
        throw FormatError("a sound bank holds a fade that is out of range");
    const auto parameterCount = reader.Read<std::uint8_t>();
    // With 30 bytes left at most two parameters can follow, as 30 / 13 is 2, so a count of 3 fails
    // before any is read.
    if (parameterCount > reader.Remaining() / SMALLEST_PARAMETER)
        throw FormatError("a sound bank lists more parameters than it holds");
    for (int i = 0; i < parameterCount; ++i)
        event.parameters.push_back(ReadParameter(reader));
    // The length is read before Take runs, since it is its argument, and the bytes are copied so
    // that the event can outlive the input.
    event.sample = Bytes(reader.Take(reader.Read<std::uint32_t>()));
    return event;
}

void AppendText(Bytes& out, std::string_view text, std::size_t longest) {
    if (text.size() > longest)
        throw std::length_error(fmt::format("\"{}\" is too long for a sound bank", text.substr(0, 40)));
    out.append(text);
}

} // namespace

SoundGuid SoundGuid::Parse(std::string_view text) {
    // 38 characters are the 36 of the bare form and two braces; a single brace leaves the length
    // at 37, which is refused below.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, 36);
    if (text.size() != 36)
        throw FormatError(fmt::format("\"{}\" is not a GUID", text));
    std::uint64_t fields[5];
    std::size_t at = 0;
    for (int i = 0; i < 5; ++i) {
        // The dashes stand at 8, 13, 18 and 23; the increment steps past each one, so the groups
        // start at 0, 9, 14, 19 and 24.
        if (i > 0 && text[at++] != '-')
            throw FormatError(fmt::format("\"{}\" is not a GUID", text));
        fields[i] = ReadHexNumber(text.substr(at, GROUPS[i]));
        at += GROUPS[i];
    }
    SoundGuid guid;
    std::uint8_t* bytes = guid.bytes.data();
    // The text 00112233-4455-6677-8899-aabbccddeeff gives the bytes 33 22 11 00 55 44 77 66 on a
    // little-endian machine, then 88 99 aa bb cc dd ee ff as written: the first three groups are
    // numbers, the last two plain runs of bytes.
    Put(bytes, static_cast<std::uint32_t>(fields[0]));
    Put(bytes + 4, static_cast<std::uint16_t>(fields[1]));
    Put(bytes + 6, static_cast<std::uint16_t>(fields[2]));
    for (int i = 0; i < 2; ++i)
        bytes[8 + i] = static_cast<std::uint8_t>(fields[3] >> (8 * (1 - i)));
    for (int i = 0; i < 6; ++i)
        bytes[10 + i] = static_cast<std::uint8_t>(fields[4] >> (8 * (5 - i)));
    return guid;
}

std::string SoundGuid::ToString() const {
    const std::uint8_t* b = bytes.data();
    return fmt::format("{{{:08x}-{:04x}-{:04x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}}}",
                       Get<std::uint32_t>(b), Get<std::uint16_t>(b + 4), Get<std::uint16_t>(b + 6), b[8], b[9], b[10],
                       b[11], b[12], b[13], b[14], b[15]);
}

SoundGuid SoundGuid::FromHex(std::string_view hex) {
    const Bytes bytes = Quill::FromHex(hex);
    if (bytes.size() != 16)
        throw FormatError(fmt::format("\"{}\" is not the 16 bytes of a GUID", hex));
    SoundGuid guid;
    std::memcpy(guid.bytes.data(), bytes.data(), 16);
    return guid;
}

// Follows the order of the bytes, unlike ToString: a GUID whose text begins with 00112233 begins
// with 33221100 here on a little-endian machine.
std::string SoundGuid::ToHex() const {
    return Quill::ToHex(ByteView(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::size_t SoundGuidHash::operator()(const SoundGuid& guid) const {
    // The factor applies to the second half only, so GUIDs with two equal halves do not all hash
    // to 0, as a plain xor would make them.
    return Get<std::uint64_t>(guid.bytes.data()) ^ Get<std::uint64_t>(guid.bytes.data() + 8) * 0x9e3779b97f4a7c15ULL;
}

SoundBankContent ReadSoundBank(ByteView bytes) {
    ByteReader reader(bytes);
    if (reader.Take(MAGIC.size()) != MAGIC)
        throw FormatError("this is not a sound bank");
    if (const auto version = reader.Read<std::uint32_t>(); version != VERSION)
        throw FormatError(fmt::format("sound banks of version {} are not known", version));
    SoundBankContent content;
    std::memcpy(content.id.bytes.data(), reader.Take(16).data(), 16);
    const auto count = reader.Read<std::uint32_t>();
    // An event takes at least 28 bytes, so 100 remaining bytes allow a count of 3 at most.
    if (count > reader.Remaining() / SMALLEST_EVENT)
        throw FormatError("a sound bank lists more events than it holds");
    std::unordered_set<SoundGuid, SoundGuidHash> seen;
    for (std::uint32_t i = 0; i < count; ++i) {
        content.events.push_back(ReadEvent(reader));
        if (!seen.insert(content.events.back().guid).second)
            throw FormatError("a sound bank holds one event twice");
    }
    if (!reader.AtEnd())
        throw FormatError("a sound bank goes on after its last event");
    return content;
}

Bytes WriteSoundBank(const SoundBankContent& content) {
    Bytes out(MAGIC);
    Quill::AppendLittleEndian(out, VERSION);
    out.append(reinterpret_cast<const char*>(content.id.bytes.data()), 16);
    Quill::AppendLittleEndian(out, static_cast<std::uint32_t>(content.events.size()));
    for (const SoundEventInfo& event : content.events) {
        out.append(reinterpret_cast<const char*>(event.guid.bytes.data()), 16);
        // The clamp keeps a long length from wrapping: 70000 would be stored as 4464. AppendText
        // then throws for such a path, so the clamped length is never returned to the caller.
        Quill::AppendLittleEndian(out,
                                  static_cast<std::uint16_t>(std::min<std::size_t>(event.path.size(), UINT16_MAX)));
        AppendText(out, event.path, UINT16_MAX);
        Quill::AppendLittleEndian(out,
                                  static_cast<std::uint8_t>((event.loop ? LOOP : 0) | (event.spatial ? SPATIAL : 0)));
        Quill::AppendLittleEndian(out, event.fadeOut);
        if (event.parameters.size() > UINT8_MAX)
            throw std::length_error("an event has too many parameters for a sound bank");
        Quill::AppendLittleEndian(out, static_cast<std::uint8_t>(event.parameters.size()));
        for (const SoundParameterInfo& parameter : event.parameters) {
            Quill::AppendLittleEndian(out,
                                      static_cast<std::uint8_t>(std::min<std::size_t>(parameter.name.size(), 255)));
            AppendText(out, parameter.name, UINT8_MAX);
            Quill::AppendLittleEndian(out, parameter.minimum);
            Quill::AppendLittleEndian(out, parameter.maximum);
            Quill::AppendLittleEndian(out, parameter.initial);
        }
        if (event.sample.size() > UINT32_MAX)
            throw std::length_error("a sample is too long for a sound bank");
        Quill::AppendLittleEndian(out, static_cast<std::uint32_t>(event.sample.size()));
        out.append(event.sample);
    }
    return out;
}

} // namespace Plinth
