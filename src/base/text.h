#pragma once

#include "base/function_ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quill {

// Text for the places where null and empty are different values.
using NullableText = std::optional<std::string>;

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
};

// A hash map that is searched with a view, without making a string.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// These know ASCII letters and blanks only, and leave every other character alone.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);

// Keeps empty pieces: n separators give n + 1 views into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view WithoutByteOrderMark(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsWellFormed(std::string_view text);

// Malformed input becomes U+FFFD.
std::string WellFormed(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
// Allocates nothing for well-formed text.
void ForEachUtf16Unit(std::string_view text, FunctionRef<void(char16_t)> visit);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
// As `ToUtf16` and `ToUtf8`, into `out`, whose room serves again: text set over and over, as on the cells of a list,
// allocates only when it outgrows what came before.
void AssignUtf16(std::u16string& out, std::string_view text);
void AssignUtf8(std::string& out, std::u16string_view text);

// Where each character would start if the text were written in the named encoding, and lastly where it would end.
// A character that the encoding lacks counts as one byte, for the "?" in its place. An unknown encoding raises.
std::vector<std::size_t> EncodedOffsets(std::u32string_view text, const std::string& encoding);

} // namespace Quill
