/*
 * Breaks text into lines that are views into it, measured by the caller's advance. BreakLines
 * splits at each newline and lets TakeLine cut one line after another off the front of the
 * paragraph until nothing is left.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>

namespace Plinth {
namespace {

constexpr std::u32string_view BLANKS = U" \t\r\u3000";
constexpr std::u32string_view NEVER_FIRST = U"!%),.:;?]}’”…、。〉》」』】〕！％），．：；？］｝～";
constexpr std::u32string_view NEVER_LAST = U"([{‘“〈《「『【〔（［｛";

bool IsOneOf(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

// The scripts that are written without blanks.
bool StandsAlone(char32_t character) {
    constexpr std::pair<char32_t, char32_t> RANGES[] = {{0x2E80, 0xA4CF}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF},
                                                        {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFF}};
    return std::ranges::any_of(RANGES,
                               [&](auto range) { return character >= range.first && character <= range.second; });
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsOneOf(BLANKS, before))
        return true;
    // Asked before the scripts, since 。 is itself in their ranges and would otherwise be allowed
    // to start a line.
    if (IsOneOf(NEVER_LAST, before) || IsOneOf(NEVER_FIRST, after))
        return false;
    return before == U'-' || StandsAlone(before) || StandsAlone(after);
}

// Takes the first line off a paragraph: at least one character, if there is one.
TextLine TakeLine(std::u32string_view& paragraph, float maxWidth, Advance advance) {
    TextLine fitting;
    TextLine toLastBreak;
    float pen = 0;
    for (std::size_t at = 0; at < paragraph.size(); ++at) {
        const char32_t previous = at > 0 ? paragraph[at - 1] : 0;
        pen += advance(previous, paragraph[at]);
        // Blanks move the pen but cannot overflow a line, so those at its end may hang past the
        // width.
        if (IsOneOf(BLANKS, paragraph[at]))
            continue;
        // With a width of 4 and an advance of 1, "ab cd" stores "ab" here at the c, overflows at
        // the d, and leaves "cd" for the next line.
        if (MayBreakBetween(previous, paragraph[at]))
            toLastBreak = fitting;
        // The first character that is not blank is taken however wide it is; otherwise the
        // caller's loop would never end.
        if (pen > maxWidth && !fitting.text.empty())
            break;
        fitting = {paragraph.substr(0, at + 1), pen};
    }

    const bool isLast = paragraph.find_first_not_of(BLANKS, fitting.text.size()) == paragraph.npos;
    const TextLine line = isLast || toLastBreak.text.empty() ? fitting : toLastBreak;
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(BLANKS, line.text.size()), paragraph.size()));
    return line;
}

} // namespace

void BreakLines(std::u32string_view text, float maxWidth, Advance advance, std::vector<TextLine>& lines) {
    lines.clear();
    // A start equal to the size still counts, so "a\n" gives "a" and an empty line.
    for (std::size_t start = 0; start <= text.size() && !text.empty();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view paragraph = text.substr(start, end - start);
        do {
            lines.push_back(TakeLine(paragraph, maxWidth, advance));
        } while (!paragraph.empty());
        start = end + 1;
    }
}

} // namespace Plinth
