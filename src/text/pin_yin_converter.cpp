/*
 * Spells text by looking each character up in tables that are fixed at compile time. READINGS
 * lists the characters of each syllable, ROW_OF_IDEOGRAPH turns that round into a row number for
 * each ideograph, and Spell joins the syllables. The public methods differ only in the input they
 * take and the letters they keep.
 */
#include "text/pin_yin_converter.h"

#include "base/text.h"

#include <array>

namespace Quill::Text {
namespace {

constexpr char32_t FIRST_IDEOGRAPH = 0x4E00;
constexpr char32_t LAST_IDEOGRAPH = 0x9FA5;

struct Reading {
    std::string_view syllable;
    std::u16string_view characters;
};

constexpr Reading READINGS[] = {
    // The row of the characters that have no reading.
    {},
#include "text/pinyin_table.inc"
};

// Has 0x9FA5 - 0x4E00 + 1 = 20902 entries; one that no row names stays 0, the row without a
// reading. The table is built at compile time, so a listed character outside the range stops the
// build.
constexpr auto ROW_OF_IDEOGRAPH = [] {
    std::array<std::uint16_t, LAST_IDEOGRAPH - FIRST_IDEOGRAPH + 1> rows{};
    for (std::size_t row = 0; row < std::size(READINGS); ++row) {
        for (const char16_t character : READINGS[row].characters)
            rows[character - FIRST_IDEOGRAPH] = static_cast<std::uint16_t>(row);
    }
    return rows;
}();

// A limit of npos keeps whole syllables, and 1 keeps only the capital: 中国 gives "ZhongGuo" or
// "ZG".
std::string Spell(std::u32string_view characters, std::size_t lettersPerSyllable) {
    std::string spelled;
    for (const char32_t character : characters) {
        const bool isIdeograph = character >= FIRST_IDEOGRAPH && character <= LAST_IDEOGRAPH;
        // Row 0 counts as false, so ideographs without a reading and characters outside the range
        // both take the branch that copies them.
        if (const std::size_t row = isIdeograph ? ROW_OF_IDEOGRAPH[character - FIRST_IDEOGRAPH] : 0)
            spelled += READINGS[row].syllable.substr(0, lettersPerSyllable);
        else
            spelled += ToUtf8(std::u32string_view(&character, 1));
    }
    return spelled;
}

} // namespace

std::string PinYinConverter::Get(std::string_view text) {
    return Spell(ToUtf32(text), std::string_view::npos);
}

std::string PinYinConverter::Get(char16_t character) {
    return Spell(std::u32string{character}, std::string_view::npos);
}

std::string PinYinConverter::GetFirst(std::string_view text) {
    return Spell(ToUtf32(text), 1);
}

std::string PinYinConverter::GetFirst(char16_t character) {
    return Spell(std::u32string{character}, 1);
}

} // namespace Quill::Text
