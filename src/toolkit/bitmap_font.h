#pragma once

#include "engine/graphics/font.h"
#include "engine/graphics/material.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vellum {

// A font drawn ahead of time into a texture: glyphs by character, kerning by pair, and symbols that stand for a
// sequence of characters. A font it lacks can hand its text on to a replacement, bitmap or dynamic.
class BitmapFont final : public Plinth::Asset {
public:
    // Where a glyph's or a symbol's picture lies in the font's texture and how it stands on the line: in the pixels
    // of the texture, y down from its top.
    struct Box {
        int offsetX = 0;
        int offsetY = 0;
        int width = 0;
        int height = 0;
        int advance = 0;
        int x = 0;
        int y = 0;
    };

    struct Glyph : Box {
        // The colour channel a packed font keeps it in; 0 or 15 for an ordinary glyph.
        int channel = 0;
    };

    struct Symbol : Box {
        std::u16string sequence;
    };

    // Where a chain of replacements ends: one of them, or neither when the chain is empty.
    struct Source {
        BitmapFont* bitmap = nullptr;
        Plinth::Font* dynamic = nullptr;
    };

    // A chain longer than this is taken to loop, and ends where it was cut.
    static constexpr int MAX_REPLACEMENTS = 16;

    void AddGlyph(char32_t character, const Glyph& glyph);
    void AddKerning(char32_t previous, char32_t character, int amount);
    void AddSymbol(Symbol symbol);

    const Glyph* GetGlyph(char32_t character) const {
        const std::size_t page = character >> PAGE_BITS;
        if (page < m_Pages.size())
            return m_Pages[page] ? (*m_Pages[page])[character & PAGE_MASK] : nullptr;
        return character < END ? nullptr : FindBeyond(character);
    }
    int Kerning(char32_t previous, char32_t character) const;
    bool HasSymbols() const { return !m_Symbols.empty(); }
    // The longest symbol whose sequence starts at `index`.
    const Symbol* MatchSymbol(std::u16string_view text, std::size_t index) const;

    // Follows the replacements to the font that draws.
    Source Resolve();

    int defaultSize = 16;
    Plinth::PixelSize textureSize{256, 256};
    // The font's share of its texture, which may be an atlas of other pictures too; y up, from 0 to 1.
    Plinth::Rect uvRect{0, 0, 1, 1};
    Quill::Ref<Plinth::Material> material;
    Quill::Ref<Plinth::Texture> texture;
    Quill::Ref<BitmapFont> replacement;
    Quill::Ref<Plinth::Font> dynamicReplacement;
    // Its glyphs share the texture's colour channels, which only its own shader takes apart; a gradient would
    // colour the channels instead of the text.
    bool packedChannels = false;

private:
    static std::uint64_t PairKey(char32_t previous, char32_t character) {
        return std::uint64_t{previous} << 32 | character;
    }

    static constexpr int PAGE_BITS = 8;
    static constexpr char32_t PAGE_MASK = (1U << PAGE_BITS) - 1;
    // Codes from here on are kept in the map alone.
    static constexpr char32_t END = 0x110000;

    const Glyph* FindBeyond(char32_t character) const;

    // The glyphs live in the map; the pages find them by code without hashing.
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    std::vector<std::unique_ptr<std::array<const Glyph*, std::size_t{1} << PAGE_BITS>>> m_Pages;
    std::unordered_map<std::uint64_t, int> m_Kerning;
    std::vector<Symbol> m_Symbols;
};

} // namespace Vellum
