#pragma once

#include "engine/graphics/glyph_atlas.h"

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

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
    std::optional<Character> CharacterAt(char32_t character, int pixelSize, Style style);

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

    Raster Rasterize(char32_t character, int pixelSize, int shift, Style style = Style::Normal);
    const Raster& Styled(char32_t character, int pixelSize, Style style);
    void Dismantle() override { m_Atlas->DestroyImmediate(); }

    std::unique_ptr<Face> m_Face;
    Ref<GlyphAtlas> m_Atlas = New<GlyphAtlas>();
    std::unordered_map<std::uint64_t, Raster> m_Rasters;
};

} // namespace Plinth
