#include "engine/graphics/font.h"

#include "base/numbers.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftsynth.h>

#include <algorithm>
#include <cmath>

namespace Plinth {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr int SUBPIXELS = 64;
// Small letters are spaced unevenly when each starts on a whole pixel, so they are drawn at four offsets.
constexpr int LARGEST_SHIFTED_SIZE = 32;
constexpr float SHIFTS = 4;
constexpr FT_Pos MAX_GLYPH_SIDE = 4 * Font::MAX_PIXEL_SIZE * SUBPIXELS;

// Control characters would show as the box of a missing glyph.
char32_t Printable(char32_t character) {
    return character < U' ' ? U' ' : character;
}

bool IsOfSaneSize(const FT_Outline& outline) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    return box.xMax - box.xMin <= MAX_GLYPH_SIDE && box.yMax - box.yMin <= MAX_GLYPH_SIDE;
}

// The slant of a made-up italic, as a 16.16 shear: about 12 degrees.
constexpr FT_Fixed ITALIC_SHEAR = 0x0366A;
// A made-up bold widens every stroke by this share of the size.
constexpr int BOLD_DIVISOR = 24;

FT_Pos BoldStrength(int pixelSize) {
    return std::max(SUBPIXELS / 2, pixelSize * SUBPIXELS / BOLD_DIVISOR);
}

bool IsBold(Font::Style style) {
    return style == Font::Style::Bold || style == Font::Style::BoldAndItalic;
}

bool IsItalic(Font::Style style) {
    return style == Font::Style::Italic || style == Font::Style::BoldAndItalic;
}

// Styled characters live beside the shifted ones; their low byte is never a shift.
std::uint64_t StyledKey(char32_t character, int pixelSize, Font::Style style) {
    return std::uint64_t{character} << 32 | static_cast<std::uint32_t>(pixelSize << 8 | 0x80 | static_cast<int>(style));
}

} // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    FT_UInt IndexOf(char32_t character) const { return FT_Get_Char_Index(face, Printable(character)); }
    float Scaled(FT_Long units) const { return static_cast<float>(units) / face->units_per_EM; }

    // FreeType reads it for as long as the face lives.
    Bytes file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font::Font(Bytes file) : m_Face(std::make_unique<Face>()) {
    m_Face->file = std::move(file);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(m_Face->file.data());
    if (FT_Init_FreeType(&m_Face->library) ||
        FT_New_Memory_Face(m_Face->library, bytes, std::ssize(m_Face->file), 0, &m_Face->face) ||
        !FT_IS_SCALABLE(m_Face->face) || m_Face->face->units_per_EM == 0)
        throw Quill::FormatError("the file is no scalable font");
}

Font::~Font() = default;

float Font::Ascent() const {
    return m_Face->Scaled(m_Face->face->ascender);
}

float Font::Descent() const {
    return m_Face->Scaled(-m_Face->face->descender);
}

float Font::LineHeight() const {
    return m_Face->Scaled(m_Face->face->height);
}

float Font::Advance(char32_t character) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(m_Face->face, m_Face->IndexOf(character), FT_LOAD_NO_SCALE, &advance);
    return m_Face->Scaled(advance);
}

float Font::Kerning(char32_t previous, char32_t character) const {
    FT_Vector kerning{};
    if (previous && FT_HAS_KERNING(m_Face->face))
        FT_Get_Kerning(m_Face->face, m_Face->IndexOf(previous), m_Face->IndexOf(character), FT_KERNING_UNSCALED,
                       &kerning);
    return m_Face->Scaled(kerning.x);
}

Font::Glyph Font::GlyphAt(char32_t character, int pixelSize, float penX) {
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const float shifts = pixelSize <= LARGEST_SHIFTED_SIZE ? SHIFTS : 1;
    const float pen = std::round(penX * shifts) / shifts;
    const float wholePen = std::floor(pen);
    const auto shift = Quill::Saturate<std::uint8_t>((pen - wholePen) * SUBPIXELS);

    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint32_t>(pixelSize << 8 | shift);
    auto known = m_Rasters.find(key);
    if (known == m_Rasters.end())
        known = m_Rasters.emplace(key, Rasterize(character, pixelSize, shift)).first;
    const auto& [cell, left, bottom, advance, present] = known->second;
    return {{wholePen + static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(cell.size.width),
             static_cast<float>(cell.size.height)},
            m_Atlas->UvOf(cell)};
}

void Font::RequestCharacters(std::u16string_view text, int pixelSize, Style style) {
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const std::uint64_t epoch = GlyphAtlas::Epoch();
    // Most characters of a text are known already; only those that are not leave the table's own loop.
    const auto request = [&] {
        for (std::size_t at = 0; at < text.size(); ++at) {
            Table& table = TableOf(pixelSize, style);
            table.Refresh();
            for (; at < text.size(); ++at) {
                const char16_t unit = text[at];
                if (!(table.known[unit >> 6] >> (unit & 63) & 1)) {
                    Fill(table, unit);
                    break;
                }
            }
        }
    };
    request();
    // Emptying a full atlas on the way spoils the characters drawn before it, so they are drawn once more.
    if (epoch != GlyphAtlas::Epoch())
        request();
}

const Font::Character* Font::FindSlowly(char32_t character, int pixelSize, Style style) {
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    Table* table = m_LastTable;
    if (!table || table->pixelSize != pixelSize || table->style != style)
        table = &TableOf(pixelSize, style);
    table->Refresh();
    const std::size_t page = character >> PAGE_BITS;
    if (page < table->pages.size() && table->pages[page]) {
        const Entry& entry = (*table->pages[page])[character & PAGE_MASK];
        if (entry.stamp == table->stamp)
            return entry.present ? &entry.character : nullptr;
    }
    return Fill(*table, character);
}

Font::Table& Font::TableOf(int pixelSize, Style style) {
    if (m_LastTable && m_LastTable->pixelSize == pixelSize && m_LastTable->style == style)
        return *m_LastTable;
    for (const auto& table : m_Tables)
        if (table->pixelSize == pixelSize && table->style == style)
            return *(m_LastTable = table.get());
    auto& table = *m_Tables.emplace_back(std::make_unique<Table>());
    table.pixelSize = pixelSize;
    table.style = style;
    table.epoch = GlyphAtlas::Epoch();
    return *(m_LastTable = &table);
}

const Font::Character* Font::Fill(Table& table, char32_t character) {
    const Raster& raster = Styled(character, table.pixelSize, table.style);
    // Drawing it may have grown or emptied the atlas, which spoils what the table held before.
    table.Refresh();
    constexpr char32_t LAST = 0x10FFFF;
    const std::size_t page = character >> PAGE_BITS;
    Entry* entry = &m_Outside;
    if (character <= LAST) {
        if (page >= table.pages.size())
            table.pages.resize(page + 1);
        if (!table.pages[page])
            table.pages[page] = std::make_unique<Page>();
        entry = &(*table.pages[page])[character & PAGE_MASK];
    }
    entry->stamp = table.stamp;
    if (character < table.known.size() * 64)
        table.known[character >> 6] |= std::uint64_t{1} << (character & 63);
    entry->present = raster.present;
    if (!raster.present)
        return nullptr;
    const Rect uv = m_Atlas->UvOf(raster.cell);
    entry->character = {raster.advance,
                        raster.left,
                        raster.left + raster.cell.size.width,
                        raster.bottom,
                        raster.bottom + raster.cell.size.height,
                        // Texture coordinates run up, as the glyph does.
                        {uv.x, uv.y + uv.height},
                        {uv.x, uv.y},
                        {uv.x + uv.width, uv.y},
                        {uv.x + uv.width, uv.y + uv.height}};
    return &entry->character;
}

const Font::Raster& Font::Styled(char32_t character, int pixelSize, Style style) {
    const std::uint64_t key = StyledKey(character, pixelSize, style);
    auto known = m_Rasters.find(key);
    if (known == m_Rasters.end()) {
        Raster raster;
        if (m_Face->IndexOf(character) == 0 && character >= U' ') {
            raster.present = false;
        } else {
            raster = Rasterize(character, pixelSize, 0, style);
            raster.advance = std::round(Advance(character) * static_cast<float>(pixelSize));
            if (IsBold(style))
                raster.advance += static_cast<float>(BoldStrength(pixelSize)) / SUBPIXELS;
        }
        known = m_Rasters.emplace(key, raster).first;
    }
    return known->second;
}

Font::Raster Font::Rasterize(char32_t character, int pixelSize, int shift, Style style) {
    const FT_Face face = m_Face->face;
    const FT_GlyphSlot glyph = face->glyph;
    // Light hinting puts horizontal strokes on whole pixels, and leaves the widths alone.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) ||
        FT_Load_Glyph(face, m_Face->IndexOf(character), FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        glyph->outline.n_points == 0 || !IsOfSaneSize(glyph->outline))
        return {};
    if (IsItalic(style)) {
        const FT_Matrix shear{0x10000, ITALIC_SHEAR, 0, 0x10000};
        FT_Outline_Transform(&glyph->outline, &shear);
    }
    if (IsBold(style))
        FT_Outline_Embolden(&glyph->outline, BoldStrength(pixelSize));
    FT_Outline_Translate(&glyph->outline, shift, 0);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_LIGHT) || !glyph->bitmap.buffer)
        return {};

    const PixelSize size{static_cast<int>(glyph->bitmap.width), static_cast<int>(glyph->bitmap.rows)};
    std::optional<GlyphAtlas::Cell> cell;
    // Most of a full atlas is text and sizes of the past. What is still shown comes back at once.
    while (!(cell = m_Atlas->Add(size, glyph->bitmap.buffer, glyph->bitmap.pitch))) {
        m_Atlas->Clear();
        m_Rasters.clear();
    }
    return {*cell, glyph->bitmap_left, glyph->bitmap_top - size.height};
}

} // namespace Plinth
