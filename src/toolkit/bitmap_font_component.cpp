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

BitmapFont* ToolkitBitmapFont::Font() {
    if (m_Font)
        return m_Font.Get();
    m_Font = Quill::New<BitmapFont>();
    m_Font->defaultSize = m_DefaultSize;
    m_Font->texture = m_Texture;
    m_Font->material = m_Material;
    const Plinth::Texture* texture = m_Texture ? m_Texture.Get() : m_Material ? m_Material->mainTexture.Get() : nullptr;
    if (texture)
        m_Font->textureSize = texture->Size();
    for (const GlyphEntry& each : m_Glyphs) {
        if (IsCharacter(each.character))
            m_Font->AddGlyph(
                static_cast<char32_t>(each.character),
                {each.offsetX, each.offsetY, each.width, each.height, each.advance, each.x, each.y, each.channel});
    }
    for (const KerningEntry& each : m_Kerning) {
        if (IsCharacter(each.previous) && IsCharacter(each.character))
            m_Font->AddKerning(static_cast<char32_t>(each.previous), static_cast<char32_t>(each.character),
                               each.amount);
    }
    for (const SymbolEntry& each : m_Symbols)
        m_Font->AddSymbol({Quill::ToUtf16(each.sequence), each.offsetX, each.offsetY, each.width, each.height,
                           each.advance, each.x, each.y});
    return m_Font.Get();
}

} // namespace Vellum
