#pragma once

#include "engine/graphics/glyph_atlas.h"

#include <memory>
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

private:
    struct Face;

    struct Raster {
        GlyphAtlas::Cell cell;
        int left = 0;
        int bottom = 0;
    };

    Raster Rasterize(char32_t character, int pixelSize, int shift);
    void Dismantle() override { m_Atlas->DestroyImmediate(); }

    std::unique_ptr<Face> m_Face;
    Ref<GlyphAtlas> m_Atlas = New<GlyphAtlas>();
    std::unordered_map<std::uint64_t, Raster> m_Rasters;
};

} // namespace Plinth
