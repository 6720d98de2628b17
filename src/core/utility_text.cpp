#include "base/hash.h"
#include "base/numbers.h"
#include "core/local_string.h"
#include "core/utility.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace Quill::Core {
namespace {

// Unused parts are made too, so a wild count would exhaust memory.
constexpr int MAX_PARTS = 1 << 20;

// A translator may move the two places about.
std::string Localise(std::string_view format, std::string_view first, std::string_view second = {}) {
    std::string text = LocalString::GetString(format);
    for (const auto& [place, filling] : {std::pair("{0}", first), {"{1}", second}, {"{1:0.0}", second}})
        text = ReplaceAll(text, place, filling);
    return text;
}

Bytes RunningXor(std::size_t length, ByteView bytes, std::uint8_t& key, bool scramble, std::uint8_t keyMask) {
    Bytes result(ByteReader(bytes).Take(length));
    for (char& byte : result) {
        const char given = std::exchange(byte, static_cast<char>(byte ^ key));
        key = static_cast<std::uint8_t>((key + (scramble ? given : byte)) & keyMask);
    }
    return result;
}

} // namespace

std::int32_t Utility::INTSTRING(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    if (units.size() < 4)
        throw std::invalid_argument("the text has fewer than four characters");
    return units[0] << 24 | units[1] << 16 | units[2] << 8 | units[3];
}

std::string Utility::STRINGINT(std::int32_t number) {
    std::u16string units;
    for (const int shift : {24, 16, 8, 0})
        units += static_cast<std::uint8_t>(number >> shift);
    return ToUtf8(units);
}

std::vector<std::string> Utility::BreakString(std::string_view text, int partCount, int byteLimit,
                                              const NullableText& encoding) {
    if (partCount < 1 || partCount > MAX_PARTS)
        throw std::invalid_argument(fmt::format("a text breaks into 1 to {} parts", MAX_PARTS));
    const std::u32string characters = ToUtf32(text);
    const std::vector<std::size_t> offsets = EncodedOffsets(characters, encoding.value_or("UTF-8"));
    const auto fits = [&](std::size_t start, std::size_t end) {
        return std::cmp_less_equal(offsets[end] - offsets[start], byteLimit);
    };

    const std::size_t length = characters.size();
    const std::size_t share = fits(0, length) ? length : length / partCount + 1;
    bool even = true;
    for (std::size_t start = 0; start < length; start += share)
        even = even && fits(start, std::min(start + share, length));

    std::vector<std::string> parts(partCount);
    std::size_t end = 0;
    for (std::string& part : parts) {
        const std::size_t start = end;
        while (end < length && (even ? end - start < share : fits(start, end + 1)))
            ++end;
        part = ToUtf8(std::u32string_view(characters).substr(start, end - start));
    }
    return parts;
}

std::string Utility::CalcCDTimeLeft(float milliseconds) {
    const float totalSeconds = milliseconds / 1000;
    const int totalMinutes = Saturate<int>(std::floor(totalSeconds / 60));
    const int hours = totalMinutes / 60;
    const int minutes = totalMinutes % 60;
    const float seconds = std::fmod(totalSeconds, 60.0f);

    std::string text;
    if (hours > 0)
        text = Localise("{0}小时", std::to_string(hours));
    if (minutes > 0)
        text = Localise("{0}{1}分钟", text, std::to_string(minutes));
    if (minutes <= 0 && std::fmod(seconds * 10, 10.0f) > 0)
        return Localise("{0}{1:0.0}秒", text, fmt::format("{:.1f}", std::round(seconds * 10) / 10));
    return seconds >= 1 ? Localise("{0}{1}秒", text, std::to_string(Saturate<int>(seconds))) : text;
}

std::string Utility::GetRandomURLParam() {
    static std::mt19937 random(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::string parameter = "name=text";
    for (char& letter : parameter) {
        if (letter != '=')
            letter = static_cast<char>(std::uniform_int_distribution<int>('a', 'z')(random));
    }
    return parameter;
}

std::string Utility::Md5Sum(ByteView bytes) {
    return ToHex(AsBytes(Md5(bytes)));
}

Bytes Utility::XOR(std::size_t length, ByteView bytes, std::uint8_t& key, bool scramble) {
    return RunningXor(length, bytes, key, scramble, 0xff);
}

Bytes Utility::XOR4Utf8(std::size_t length, ByteView bytes, std::uint8_t& key, bool scramble) {
    return RunningXor(length, bytes, key, scramble, 0x7f);
}

} // namespace Quill::Core
