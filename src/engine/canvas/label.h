#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/graphics/font.h"

namespace Plinth {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// Text, aligned in the rectangle and never cut off by it. Without a font it shows nothing.
class Label final : public CanvasElement {
public:
    Label() : CanvasElement(false) {}

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { Change(m_Text, std::move(text)); }
    Plinth::Font* Font() const { return m_Font.Get(); }
    void SetFont(Plinth::Font* font) { Change(m_Font, font); }
    // In the canvas's units.
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { Change(m_FontSize, size); }
    // Multiplies the font's own distance between lines.
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { Change(m_LineSpacing, spacing); }

    HorizontalAlignment Horizontal() const { return m_Horizontal; }
    void SetHorizontal(HorizontalAlignment alignment) { Change(m_Horizontal, alignment); }
    VerticalAlignment Vertical() const { return m_Vertical; }
    void SetVertical(VerticalAlignment alignment) { Change(m_Vertical, alignment); }
    // Whether lines wrap at the rectangle's width, if it has one.
    bool Wraps() const { return m_Wraps; }
    void SetWraps(bool wraps) { Change(m_Wraps, wraps); }

private:
    Texture* ShownTexture() const override { return m_Font ? &m_Font->Atlas() : nullptr; }
    void Shape(const Placement& placement, Geometry& geometry) const override;
    void ShapeLine(std::u32string_view line, Vector2 pen, Vector2 em, Geometry& geometry) const;

    std::string m_Text;
    Ref<Plinth::Font> m_Font;
    float m_FontSize = 40;
    float m_LineSpacing = 1;
    HorizontalAlignment m_Horizontal = HorizontalAlignment::Center;
    VerticalAlignment m_Vertical = VerticalAlignment::Middle;
    bool m_Wraps = true;
};

} // namespace Plinth
