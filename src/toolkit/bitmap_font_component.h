#pragma once

#include "engine/behaviour.h"
#include "toolkit/bitmap_font.h"

#include <vector>

namespace Vellum {

using Quill::Ref;

// A bitmap font as its template stores it: what the packer drew of a face, and the texture that holds it. Labels
// take the font that it makes.
class ToolkitBitmapFont final : public Plinth::Behaviour {
public:
    // A glyph and the character it draws. Templates list its fields in the order that its binding declares them.
    struct GlyphEntry : BitmapFont::Glyph {
        std::int32_t character = 0;
    };
    // Its sequence is UTF-8.
    struct SymbolEntry : BitmapFont::Box {
        std::string sequence;
    };
    struct KerningEntry {
        std::int32_t previous = 0;
        std::int32_t character = 0;
        int amount = 0;
    };

    int DefaultSize() const { return m_DefaultSize; }
    void SetDefaultSize(int size);
    Plinth::Texture* Texture() const { return m_Texture.Get(); }
    void SetTexture(Plinth::Texture* texture);
    Plinth::Material* Material() const { return m_Material.Get(); }
    void SetMaterial(Plinth::Material* material);
    const std::vector<GlyphEntry>& Glyphs() const { return m_Glyphs; }
    void SetGlyphs(std::vector<GlyphEntry> glyphs);
    const std::vector<KerningEntry>& Kerning() const { return m_Kerning; }
    void SetKerning(std::vector<KerningEntry> kerning);
    const std::vector<SymbolEntry>& Symbols() const { return m_Symbols; }
    void SetSymbols(std::vector<SymbolEntry> symbols);
    bool PackedChannels() const { return m_PackedChannels; }
    void SetPackedChannels(bool packed);
    // Where the text goes that this font lacks: another bitmap font's template, or a TrueType font.
    ToolkitBitmapFont* Replacement() const { return m_Replacement.Get(); }
    void SetReplacement(ToolkitBitmapFont* replacement);
    Plinth::Font* DynamicReplacement() const { return m_DynamicReplacement.Get(); }
    void SetDynamicReplacement(Plinth::Font* font);

    // Made when it is first asked for after a change; a font handed out earlier stays as it was.
    BitmapFont* Font();

private:
    int m_DefaultSize = 16;
    Ref<Plinth::Texture> m_Texture;
    Ref<Plinth::Material> m_Material;
    std::vector<GlyphEntry> m_Glyphs;
    std::vector<KerningEntry> m_Kerning;
    std::vector<SymbolEntry> m_Symbols;
    bool m_PackedChannels = false;
    Quill::Handle<ToolkitBitmapFont> m_Replacement;
    Ref<Plinth::Font> m_DynamicReplacement;
    Ref<BitmapFont> m_Font;
};

} // namespace Vellum
