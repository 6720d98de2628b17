#include "engine/canvas/label.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <cmath>

namespace Plinth {
namespace {

// Keeps a line that fits exactly from wrapping at some scales and not at others.
constexpr float ROUNDING_SLACK = 0.001F;

// How much of the spare room lies before the text: none, half or all.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

void Label::Shape(const Placement& placement, Geometry& geometry) const {
    const Rect area = placement.area;
    const Vector2 em = placement.scale * m_FontSize;
    if (!m_Font || !(em.y >= 1))
        return;

    const Plinth::Font& font = *m_Font;
    const std::u32string text = Quill::ToUtf32(m_Text);
    const float maxWidth = m_Wraps && area.width > 0 ? area.width / em.x + ROUNDING_SLACK : INFINITY;
    const auto advance = [&](char32_t previous, char32_t next) {
        return font.Kerning(previous, next) + font.Advance(next);
    };
    std::vector<TextLine> lines;
    BreakLines(text, maxWidth, advance, lines);

    const float lineStep = std::round(font.LineHeight() * m_LineSpacing * em.y);
    const float height = (font.Ascent() + font.Descent()) * em.y + lineStep * (static_cast<float>(lines.size()) - 1);
    const float top = area.y + area.height - (area.height - height) * ShareBefore(m_Vertical);
    float baseline = std::round(top - font.Ascent() * em.y);
    for (const TextLine& line : lines) {
        const float left = area.x + (area.width - line.width * em.x) * ShareBefore(m_Horizontal);
        ShapeLine(line.text, {std::round(left), baseline}, em, geometry);
        baseline -= lineStep;
    }
}

void Label::ShapeLine(std::u32string_view line, Vector2 pen, Vector2 em, Geometry& geometry) const {
    const int pixelSize = Quill::RoundHalfToEven<int>(em.y);
    // Glyphs are stretched only where they must be: beyond the largest size, or under an uneven scale.
    const float zoomY = std::max(em.y / Font::MAX_PIXEL_SIZE, 1.0F);
    const float zoomX = zoomY * em.x / em.y;
    const Pixel color = Pixel::From(Color());
    char32_t previous = 0;
    for (const char32_t character : line) {
        pen.x += m_Font->Kerning(std::exchange(previous, character), character) * em.x;
        const auto [area, uv] = m_Font->GlyphAt(character, pixelSize, pen.x / zoomX);
        if (area.width > 0)
            geometry.AddRect({area.x * zoomX, pen.y + area.y * zoomY, area.width * zoomX, area.height * zoomY}, uv,
                             color);
        pen.x += m_Font->Advance(character) * em.x;
    }
}

} // namespace Plinth
