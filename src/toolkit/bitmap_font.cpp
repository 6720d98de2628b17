/*
 * Stores and looks up the glyphs, kerning and symbols of a bitmap font and follows its
 * replacements. AddGlyph fills both the map and the pages that GetGlyph reads first. Resolve is
 * worked out afresh on each call.
 */
#include "toolkit/bitmap_font.h"

namespace Vellum {

const BitmapFont::Glyph* BitmapFont::FindBeyond(char32_t character) const {
    const auto found = m_Glyphs.find(character);
    return found == m_Glyphs.end() ? nullptr : &found->second;
}

void BitmapFont::AddKerning(char32_t previous, char32_t character, int amount) {
    m_Kerning[PairKey(previous, character)] = amount;
}

void BitmapFont::AddSymbol(Symbol symbol) {
    // An empty sequence would match everywhere and consume nothing.
    if (!symbol.sequence.empty())
        m_Symbols.push_back(std::move(symbol));
}

void BitmapFont::AddGlyph(char32_t character, const Glyph& glyph) {
    // A rehash does not move the elements of an unordered_map, so pages may keep this address.
    const Glyph* kept = &(m_Glyphs[character] = glyph);
    if (character >= END)
        return;
    const std::size_t page = character >> PAGE_BITS;
    if (page >= m_Pages.size())
        m_Pages.resize(page + 1);
    // make_unique nulls the new slots, so characters not added read as missing. 0x4E2D goes to
    // page 0x4E, slot 0x2D.
    if (!m_Pages[page])
        m_Pages[page] = std::make_unique<std::array<const Glyph*, std::size_t{1} << PAGE_BITS>>();
    (*m_Pages[page])[character & PAGE_MASK] = kept;
}

int BitmapFont::Kerning(char32_t previous, char32_t character) const {
    if (m_Kerning.empty())
        return 0;
    const auto found = m_Kerning.find(PairKey(previous, character));
    return found == m_Kerning.end() ? 0 : found->second;
}

const BitmapFont::Symbol* BitmapFont::MatchSymbol(std::u16string_view text, std::size_t index) const {
    const Symbol* best = nullptr;
    if (index >= text.size())
        return best;
    const std::u16string_view rest = text.substr(index);
    // Of two symbols with equal sequences, the one added first wins.
    for (const Symbol& symbol : m_Symbols)
        if (rest.starts_with(symbol.sequence) && (!best || symbol.sequence.size() > best->sequence.size()))
            best = &symbol;
    return best;
}

BitmapFont::Source BitmapFont::Resolve() {
    BitmapFont* font = this;
    for (int step = 0; step < MAX_REPLACEMENTS; ++step) {
        // A replacement goes before a dynamic font, and one that points to itself is ignored.
        if (font->replacement && font->replacement.Get() != font)
            font = font->replacement.Get();
        else if (font->dynamicReplacement)
            return {nullptr, font->dynamicReplacement.Get()};
        else
            break;
    }
    return {font, nullptr};
}

} // namespace Vellum
