#pragma once

#include "engine/graphics/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Plinth {

// A scalable typeface, whose glyphs are drawn into its atlas at the very sizes at which they are shown.
// Its measures are unhinted and given for size 1, so that text wraps alike at every scale.
class Font final : public Asset {
public:
    static constexpr int MAX_PIXEL_SIZE = 256;

    struct Glyph {
        // In whole pixels, up from the baseline. Empty for a blank.
        Rect area;
        Rect uv;
    };

    // Bold thickens the outline and italic slants it, for faces that come without those cuts.
    enum class Style { Normal, Bold, Italic, BoldAndItalic };

    // A character drawn at one size and style, on a whole pixel. Extents are in pixels, up from the baseline.
    struct Character {
        float advance = 0;
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        Vector2 uvTopLeft;
        Vector2 uvBottomLeft;
        Vector2 uvBottomRight;
        Vector2 uvTopRight;
    };

    // A TrueType or OpenType file; of a collection, the first face. Raises `FormatError` for anything else.
    explicit Font(Bytes file);
    ~Font() override;

    // Above and below the baseline, both positive.
    float Ascent() const;
    float Descent() const;
    float LineHeight() const;
    float Advance(char32_t character) const;
    float Kerning(char32_t previous, char32_t character) const;

    // The glyph for a pen at `penX` pixels. Its coordinates hold while `GlyphAtlas::Epoch` does.
    Glyph GlyphAt(char32_t character, int pixelSize, float penX);
    GlyphAtlas& Atlas() const { return *m_Atlas; }

    // Draws the characters of `text` that are not drawn yet, so that the texture coordinates of all of them hold
    // together until the next request.
    void RequestCharacters(std::u16string_view text, int pixelSize, Style style);
    // Nothing when the face has no such character. Draws it if it was not requested.
    std::optional<Character> CharacterAt(char32_t character, int pixelSize, Style style) {
        const Character* found = Find(character, pixelSize, style);
        return found ? std::optional<Character>(*found) : std::nullopt;
    }
    // The same without a copy: null for a character the face lacks. The record holds until the next call.
    const Character* Find(char32_t character, int pixelSize, Style style) {
        if (const Table* table = m_LastTable;
            table && table->pixelSize == pixelSize && table->style == style && table->epoch == GlyphAtlas::Epoch()) {
            const std::size_t page = character >> PAGE_BITS;
            if (page < table->pages.size() && table->pages[page]) {
                const Entry& entry = (*table->pages[page])[character & PAGE_MASK];
                if (entry.stamp == table->stamp)
                    return entry.present ? &entry.character : nullptr;
            }
        }
        return FindSlowly(character, pixelSize, style);
    }

    class Sized;
    // For a run of lookups at one size and style.
    Sized At(int pixelSize, Style style);

private:
    struct Face;

    struct Raster {
        GlyphAtlas::Cell cell;
        int left = 0;
        int bottom = 0;
        // Whole pixels, for the styled characters only.
        float advance = 0;
        bool present = true;
    };

    struct Entry {
        Character character;
        // The table's stamp when it was filled: any other is stale.
        std::uint32_t stamp = 0;
        bool present = false;
    };
    static constexpr int PAGE_BITS = 8;
    static constexpr char32_t PAGE_MASK = (1U << PAGE_BITS) - 1;
    using Page = std::array<Entry, std::size_t{1} << PAGE_BITS>;

    // The characters of one size and style, in pages by code, so that a run of text finds each without hashing.
    // Any atlas growing or emptying moves texture coordinates, so the whole table goes stale with the epoch.
    struct Table {
        int pixelSize = 0;
        Style style = Style::Normal;
        std::uint64_t epoch = 0;
        std::uint32_t stamp = 1;
        std::vector<std::unique_ptr<Page>> pages;
        // A bit for each code unit whose entry holds, so that a request passes over a whole text quickly.
        std::array<std::uint64_t, 1024> known{};

        void Refresh() {
            if (epoch == GlyphAtlas::Epoch())
                return;
            epoch = GlyphAtlas::Epoch();
            ++stamp;
            known.fill(0);
        }
    };

    Raster Rasterize(char32_t character, int pixelSize, int shift, Style style = Style::Normal);
    const Raster& Styled(char32_t character, int pixelSize, Style style);
    Table& TableOf(int pixelSize, Style style);
    const Character* FindSlowly(char32_t character, int pixelSize, Style style);
    const Character* Fill(Table& table, char32_t character);
    void Dismantle() override { m_Atlas->DestroyImmediate(); }

    std::unique_ptr<Face> m_Face;
    Ref<GlyphAtlas> m_Atlas = New<GlyphAtlas>();
    std::unordered_map<std::uint64_t, Raster> m_Rasters;
    std::vector<std::unique_ptr<Table>> m_Tables;
    Table* m_LastTable = nullptr;
    // For characters beyond the pages.
    Entry m_Outside;

public:
    // The characters of one size and style, for a run of lookups at that size: `Find` without choosing a table.
    class Sized {
    public:
        Sized() = default;

        const Character* Find(char32_t character) const {
            if (m_Table->epoch == GlyphAtlas::Epoch()) {
                const std::size_t page = character >> PAGE_BITS;
                if (page < m_Table->pages.size() && m_Table->pages[page]) {
                    const Entry& entry = (*m_Table->pages[page])[character & PAGE_MASK];
                    if (entry.stamp == m_Table->stamp)
                        return entry.present ? &entry.character : nullptr;
                }
            }
            return m_Font->FindSlowly(character, m_Table->pixelSize, m_Table->style);
        }

    private:
        friend class Font;
        Sized(Font& font, const Table& table) : m_Font(&font), m_Table(&table) {}

        Font* m_Font = nullptr;
        const Table* m_Table = nullptr;
    };
};

inline Font::Sized Font::At(int pixelSize, Style style) {
    return {*this, TableOf(std::clamp(pixelSize, 1, MAX_PIXEL_SIZE), style)};
}

} // namespace Plinth
