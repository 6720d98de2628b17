/*
 * Keeps a bitmap font's data as edited and builds the drawable BitmapFont from it on demand. Each
 * setter stores its value and drops the built font; the next call of Font makes a new one and
 * keeps it. A new field that affects drawing needs both halves: the reset in its setter and the
 * copy in Font.
 */
#include "toolkit/bitmap_font_component.h"

#include "base/text.h"

namespace Vellum {
namespace {

// Characters beyond Unicode's last, and negative ones, stand for nothing.
bool IsCharacter(std::int32_t value) {
    return value >= 0 && value <= 0x10FFFF;
}

} // namespace

void ToolkitBitmapFont::SetDefaultSize(int size) {
    m_DefaultSize = size;
    m_Font = nullptr;
}

void ToolkitBitmapFont::SetTexture(Plinth::Texture* texture) {
    m_Texture = texture;
    m_Font = nullptr;
}

void ToolkitBitmapFont::SetMaterial(Plinth::Material* material) {
    m_Material = material;
    m_Font = nullptr;
}

void ToolkitBitmapFont::SetGlyphs(std::vector<GlyphEntry> glyphs) {
    m_Glyphs = std::move(glyphs);
    m_Font = nullptr;
}

void ToolkitBitmapFont::SetKerning(std::vector<KerningEntry> kerning) {
    m_Kerning = std::move(kerning);
    m_Font = nullptr;
}

void ToolkitBitmapFont::SetSymbols(std::vector<SymbolEntry> symbols) {
    m_Symbols = std::move(symbols);
    m_Font = nullptr;
}

void ToolkitBitmapFont::SetPackedChannels(bool packed) {
    m_PackedChannels = packed;
    m_Font = nullptr;
}

void ToolkitBitmapFont::SetReplacement(ToolkitBitmapFont* replacement) {
    m_Replacement = replacement;
    m_Font = nullptr;
}

void ToolkitBitmapFont::SetDynamicReplacement(Plinth::Font* font) {
    m_DynamicReplacement = font;
    m_Font = nullptr;
}

BitmapFont* ToolkitBitmapFont::Font() {
    if (m_Font)
        return m_Font.Get();
    m_Font = Quill::New<BitmapFont>();
    m_Font->defaultSize = m_DefaultSize;
    m_Font->texture = m_Texture;
    m_Font->material = m_Material;
    m_Font->packedChannels = m_PackedChannels;
    m_Font->dynamicReplacement = m_DynamicReplacement;
    // The component's own texture comes first, then the material's main texture; with neither,
    // textureSize keeps its default of 256 by 256.
    const Plinth::Texture* texture = m_Texture ? m_Texture.Get() : m_Material ? m_Material->mainTexture.Get() : nullptr;
    if (texture)
        m_Font->textureSize = texture->Size();
    for (const GlyphEntry& each : m_Glyphs) {
        // The check must come before the cast, which would turn -1 into 0xFFFFFFFF, a code
        // AddGlyph would accept.
        if (IsCharacter(each.character))
            m_Font->AddGlyph(static_cast<char32_t>(each.character), each);
    }
    for (const KerningEntry& each : m_Kerning) {
        if (IsCharacter(each.previous) && IsCharacter(each.character))
            m_Font->AddKerning(static_cast<char32_t>(each.previous), static_cast<char32_t>(each.character),
                               each.amount);
    }
    // AddSymbol drops a symbol whose converted sequence is empty.
    for (const SymbolEntry& each : m_Symbols)
        m_Font->AddSymbol({each, Quill::ToUtf16(each.sequence)});
    // Last, so that a chain that comes back here finds this font made and the chain's length cap ends it.
    Ref<BitmapFont> made = m_Font;
    // A component that names itself as its replacement is treated as having none.
    if (ToolkitBitmapFont* replacement = m_Replacement.Get(); replacement && replacement != this)
        made->replacement = replacement->Font();
    return made.Get();
}

} // namespace Vellum
