/*
 * Converts between UTF-8, UTF-16 and UTF-32 and does small jobs on byte strings. The decoders
 * first make sure that the input is well-formed, since the unchecked library calls behind them
 * rely on it; the encoders check each character in `AppendCharacter` instead. The `Assign`
 * functions do the UTF-16 work, and the returning versions wrap them.
 */
#include "base/text.h"

#include "base/scope_exit.h"

#include <iconv.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace Quill {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// The bytes of a multi-byte UTF-8 character lie outside both letter ranges, so they pass
// unchanged. For lower case, 'C' is two past 'A' and becomes 'c', two past 'a'.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= from && c <= from + ('z' - 'a'))
            c = static_cast<char>(c - from + to);
    }
    return shifted;
}

// Surrogates and values above U+10FFFF have no UTF-8 form, and the unchecked append would write
// malformed bytes for them.
void AppendCharacter(std::string& text, char32_t character) {
    const bool valid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    utf8::unchecked::append(valid ? character : REPLACEMENT, std::back_inserter(text));
}

} // namespace

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    // A character that is not blank exists at this point, so the second search cannot fail.
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would be found at the front for ever, so it leaves the text as it is.
    // Inserted text is not searched again: "aaa" with "aa" turned into "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

bool IsWellFormed(std::string_view text) {
    // Skips the leading ASCII bytes, which are valid by themselves. For pure ASCII an empty range
    // is left, and that counts as valid.
    const auto beyondAscii = std::ranges::find_if(text, [](unsigned char byte) { return byte >= 0x80; });
    return utf8::is_valid(beyondAscii, text.end());
}

std::string WellFormed(std::string_view text) {
    if (IsWellFormed(text))
        return std::string(text);
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), REPLACEMENT);
    return valid;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    AssignUtf16(units, text);
    return units;
}

void AssignUtf16(std::u16string& out, std::string_view text) {
    if (!IsWellFormed(text)) {
        const std::string valid = WellFormed(text);
        out.clear();
        utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
        return;
    }
    out.clear();
    utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(out));
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = WellFormed(text);
    std::u32string characters;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

void ForEachUtf16Unit(std::string_view text, FunctionRef<void(char16_t)> visit) {
    // Recurses once at most, as the repaired copy passes the check. The copy lives until the inner
    // call returns.
    if (!IsWellFormed(text))
        return ForEachUtf16Unit(WellFormed(text), visit);
    for (auto at = text.begin(); at != text.end();) {
        const auto first = at;
        utf8::unchecked::next(at);
        // A character takes one unit or two: U+1F600 is visited as D83D, then DE00.
        char16_t units[2];
        std::for_each(units, utf8::unchecked::utf8to16(first, at, units), visit);
    }
}

std::string ToUtf8(std::u16string_view text) {
    std::string encoded;
    AssignUtf8(encoded, text);
    return encoded;
}

void AssignUtf8(std::string& out, std::u16string_view text) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        // Joins a high and a low surrogate and steps over the second: D83D DE00 gives 0x10000 +
        // 0xF600 = U+1F600. A half without its partner goes on alone and comes out as U+FFFD.
        if ((character & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00)
            character = 0x10000 + ((character & 0x3FF) << 10 | (text[++i] & 0x3FF));
        AppendCharacter(out, character);
    }
}

std::string ToUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text)
        AppendCharacter(encoded, character);
    return encoded;
}

std::vector<std::size_t> EncodedOffsets(std::u32string_view text, const std::string& encoding) {
    // The named byte order keeps iconv from looking for a mark in the input, and it is how a
    // little-endian machine stores a `char32_t`.
    const iconv_t converter = iconv_open(encoding.c_str(), "UTF-32LE");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::invalid_argument("there is no text encoding \"" + encoding + '"');
    const ScopeExit close([&] { iconv_close(converter); });
    const auto sizeOf = [&](char32_t character) -> std::size_t {
        char encoded[32];
        char* in = reinterpret_cast<char*>(&character);
        char* out = encoded;
        std::size_t inLeft = sizeof character;
        std::size_t outLeft = sizeof encoded;
        return iconv(converter, &in, &inLeft, &out, &outLeft) != SIZE_MAX ? sizeof encoded - outLeft : 1;
    };

    // The first conversion may bring a byte-order mark, which belongs to no character.
    sizeOf(U' ');
    // Each entry adds one character's size to the last, so n characters give n + 1 offsets. In
    // GBK, "a中" gives 0, 1, 3.
    std::vector<std::size_t> offsets{0};
    for (const char32_t character : text)
        offsets.push_back(offsets.back() + sizeOf(character));
    return offsets;
}

} // namespace Quill
