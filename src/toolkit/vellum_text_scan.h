#pragma once

// What the layout's passes share and callers do not see.

#include "base/numbers.h"
#include "toolkit/vellum_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace Vellum::Detail {

// Units read by every `NextOf`, so that a test can tell linear work from quadratic without a clock.
inline std::size_t g_UnitsSearched = 0;

// The first place of one character at or after an offset. Asked at ever later offsets, as the passes do, it reads
// the text once in all, so that thousands of unclosed "#I(" or "[url=" cost no more than the text's length.
class NextOf {
public:
    explicit NextOf(char16_t wanted) : m_Wanted(wanted) {}

    std::size_t From(std::u16string_view text, std::size_t offset) {
        if (m_Known && offset >= m_From && offset <= m_At)
            return m_At;
        m_Known = true;
        m_From = offset;
        m_At = text.find(m_Wanted, offset);
        g_UnitsSearched += (m_At == std::u16string_view::npos ? text.size() : m_At) - std::min(offset, text.size());
        return m_At;
    }

private:
    char16_t m_Wanted;
    bool m_Known = false;
    std::size_t m_From = 0;
    std::size_t m_At = 0;
};

// Half to even, as `Quill::RoundHalfToEven`, without a library call for the magnitudes a layout meets: adding and
// taking away 1.5 * 2^52 leaves the nearest integer under the default rounding mode.
inline int Round(double value) {
    constexpr double WHOLE = 6755399441055744.0;
    if (std::abs(value) < 0x1p30) [[likely]]
        return static_cast<int>((value + WHOLE) - WHOLE);
    return Quill::RoundHalfToEven<int>(value);
}

// Whether a width rounded half to even (`Round`) comes to more than a whole `limit`, without rounding it: that is
// past the half above, or on it when the limit is odd and the half goes up to the even number after it.
class RoundsOver {
public:
    explicit RoundsOver(int limit) : m_Half(static_cast<double>(limit) + 0.5), m_Odd((limit & 1) != 0) {}

    [[gnu::always_inline]] bool operator()(float value) const {
        const auto v = static_cast<double>(value);
        return v > m_Half || (m_Odd && v == m_Half);
    }

private:
    double m_Half;
    bool m_Odd;
};

// Styles that the markup switches on and off.
struct Styles {
    int sub = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool ignoreColor = false;
};

// An alpha tag writes `alpha` when there is one.
bool ParseMarkup(std::u16string_view text, int& index, NextOf& brackets, std::vector<VellumText::Color>* colors,
                 bool premultiply, Styles* styles, float* alpha);
const Vellum::BitmapFont::Symbol* SymbolAt(const Vellum::BitmapFont* font, std::u16string_view text, int index,
                                           int textLength);
// `text` without its markup, into `out`.
void StripInto(std::u16string_view text, std::u16string& out);

// A buffer that the passes share, taken for one call and handed back after it, so that a call that comes back in
// (through a label's records or a script) gets one of its own instead of the one in use.
template <class T>
class Borrowed {
public:
    explicit Borrowed(T& shared) : m_Shared(shared), m_Buffer(std::move(shared)) { m_Buffer.clear(); }
    ~Borrowed() { m_Shared = std::move(m_Buffer); }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

    T& operator*() { return m_Buffer; }
    T* operator->() { return &m_Buffer; }

private:
    T& m_Shared;
    T m_Buffer;
};
using Scratch = Borrowed<std::u16string>;

// What a script's emoticon codes are asked with: the text in UTF-8 and the byte offset of every unit, made the
// first time a script is asked and kept for the rest of the text.
class ScriptText {
public:
    // What the script answers for a code at `offset`, in units; 0 without a script.
    int Extra(std::u16string_view text, int offset);

private:
    bool m_Made = false;
    std::string m_Bytes;
    std::vector<int> m_Offsets;
};

inline std::u16string s_Stripped;
inline std::u16string s_Wrapped;
inline std::vector<VellumText::Color> s_Colors;
inline std::vector<float> s_Sizes;
// Without `script`, one is made for the call.
int ParseEmotionCode(std::u16string_view text, int offset, NextOf& parens, ScriptText* script = nullptr);

constexpr char16_t THIN_SPACE = 0x2009;
// Whole floats up to this are exact, and so are their sums with glyph extents.
constexpr float LARGE_WHOLE = 1 << 22;

// The glyph source of one pass, with the settings it reads taken once. What `Width` and `Fill` answer is what
// `VellumText::GetGlyphWidth` and `VellumText::GetGlyph` do.
class Glyphs {
public:
    explicit Glyphs(const Vellum::TextSettings& settings)
        : m_Bitmap(settings.bitmapFont.Get()),
          m_Dynamic(m_Bitmap ? nullptr : settings.dynamicFont.Get()),
          m_Size(settings.finalSize),
          m_Style(settings.fontStyle),
          m_Scale(settings.fontScale),
          m_Density(settings.pixelDensity),
          m_Baseline(settings.baseline) {
        // The extents are whole, and so is the baseline that `Update` derives: then nothing needs rounding.
        const int whole = m_Baseline >= -LARGE_WHOLE && m_Baseline <= LARGE_WHOLE ? static_cast<int>(m_Baseline) : 0;
        m_WholeBaseline = static_cast<float>(whole) == m_Baseline;
        m_BaselinePixels = whole;
        if (m_Dynamic)
            m_Sized = m_Dynamic->At(m_Size, m_Style);
    }

    [[gnu::always_inline]] float Width(int ch, int prev) const {
        if (m_Bitmap) {
            const bool thin = ch == THIN_SPACE;
            const auto* bm = m_Bitmap->GetGlyph(thin ? U' ' : static_cast<char32_t>(ch));
            if (!bm)
                return 0;
            int advance = thin ? bm->advance >> 1 : bm->advance;
            if (prev != 0)
                advance += m_Bitmap->Kerning(static_cast<char32_t>(prev), static_cast<char32_t>(ch));
            return m_Scale * static_cast<float>(advance);
        }
        if (m_Dynamic) {
            const auto* c = m_Sized.Find(static_cast<char32_t>(ch));
            return c ? c->advance * m_Scale * m_Density : 0;
        }
        return 0;
    }

    // Into a record of the caller's; false when there is no glyph.
    [[gnu::always_inline]] bool Fill(int ch, int prev, VellumText::GlyphInfo& glyph) const {
        if (m_Bitmap) {
            const bool thin = ch == THIN_SPACE;
            const auto* bm = m_Bitmap->GetGlyph(thin ? U' ' : static_cast<char32_t>(ch));
            if (!bm)
                return false;
            const int kern = prev != 0 ? m_Bitmap->Kerning(static_cast<char32_t>(prev), static_cast<char32_t>(ch)) : 0;
            const auto x0 = static_cast<float>(bm->offsetX + kern);
            glyph.v0 = {x0, static_cast<float>(-bm->offsetY - bm->height)};
            glyph.v1 = {x0 + static_cast<float>(bm->width), static_cast<float>(-bm->offsetY)};
            glyph.u0 = {static_cast<float>(bm->x), static_cast<float>(bm->y + bm->height)};
            glyph.u2 = {static_cast<float>(bm->x + bm->width), static_cast<float>(bm->y)};
            glyph.u1 = {glyph.u0.x, glyph.u2.y};
            glyph.u3 = {glyph.u2.x, glyph.u0.y};
            glyph.advance = static_cast<float>((thin ? bm->advance >> 1 : bm->advance) + kern);
            glyph.channel = bm->channel;
            if (m_Scale != 1) {
                glyph.v0 = glyph.v0 * m_Scale;
                glyph.v1 = glyph.v1 * m_Scale;
                glyph.advance *= m_Scale;
            }
            return true;
        }
        if (!m_Dynamic)
            return false;
        const auto* found = m_Sized.Find(static_cast<char32_t>(ch));
        if (!found)
            return false;
        const auto& c = *found;
        glyph.v0.x = static_cast<float>(c.minX);
        glyph.v1.x = static_cast<float>(c.maxX);
        if (m_WholeBaseline) {
            glyph.v0.y = static_cast<float>(c.maxY - m_BaselinePixels);
            glyph.v1.y = static_cast<float>(c.minY - m_BaselinePixels);
        } else {
            glyph.v0.y = static_cast<float>(Round(static_cast<float>(c.maxY) - m_Baseline));
            glyph.v1.y = static_cast<float>(Round(static_cast<float>(c.minY) - m_Baseline));
        }
        glyph.u0 = c.uvTopLeft;
        glyph.u1 = c.uvBottomLeft;
        glyph.u2 = c.uvBottomRight;
        glyph.u3 = c.uvTopRight;
        glyph.advance = c.advance;
        glyph.channel = 0;
        if (const float scale = m_Scale * m_Density; scale != 1) {
            glyph.v0 = glyph.v0 * scale;
            glyph.v1 = glyph.v1 * scale;
            glyph.advance *= scale;
        }
        return true;
    }

    // Whether a width depends on the character alone, and not on the one before it.
    bool WithoutKerning() const { return m_Bitmap == nullptr; }

private:
    const Vellum::BitmapFont* m_Bitmap;
    Plinth::Font* m_Dynamic;
    Plinth::Font::Sized m_Sized;
    int m_Size;
    VellumText::FontStyle m_Style;
    float m_Scale;
    float m_Density;
    float m_Baseline;
    bool m_WholeBaseline = false;
    int m_BaselinePixels = 0;
};

// Below this many units a text meets too few characters twice for keeping its glyphs to pay.
constexpr std::size_t KEPT_FROM = 64;

// The widths that one pass met last, by the low byte of the character, in front of its glyph source: a long text uses
// few characters again and again, and a hit costs two reads where the font's table costs a walk of several. Only for
// characters from the space up and for a source without kerning, whose widths hold for the whole pass.
class Widths {
public:
    Widths(const Glyphs& glyphs, std::size_t textSize)
        : m_Glyphs(glyphs), m_Kept(glyphs.WithoutKerning() && textSize >= KEPT_FROM) {
        if (m_Kept)
            m_Keys.fill(0);
    }
    Widths(const Widths&) = delete;
    Widths& operator=(const Widths&) = delete;

    [[gnu::always_inline]] float Of(int ch, int prev) {
        if (!m_Kept)
            return m_Glyphs.Width(ch, prev);
        const auto slot = static_cast<std::size_t>(ch & 0xFF);
        if (m_Keys[slot] == ch) [[likely]]
            return m_Widths[slot];
        const float w = m_Glyphs.Width(ch, prev);
        m_Keys[slot] = static_cast<char16_t>(ch);
        m_Widths[slot] = w;
        return w;
    }

private:
    const Glyphs& m_Glyphs;
    bool m_Kept;
    // No character below the space is asked for, so the empty key 0 matches none.
    std::array<char16_t, 256> m_Keys;
    std::array<float, 256> m_Widths;
};

inline bool IsDigit(int ch) {
    return ch >= '0' && ch <= '9';
}

// One pass over one text: its markup, and its emoticon codes with the records they take in order.
struct Pass {
    Pass(const Vellum::TextSettings& settings, std::u16string_view text)
        : settings(settings),
          text(text),
          glyphs(settings),
          label(settings.EmotionLabel()),
          m_SymbolFont(settings.useSymbols ? settings.bitmapFont.Get() : nullptr) {
        if (label)
            records = &label->emotionInfoList;
    }

    // The length after the "#" of an emoticon code at `offset` that has a record left, else 0: a code without a
    // record is plain text.
    int Code(int offset) {
        if (!records || next >= records->size() || text[static_cast<std::size_t>(offset)] != u'#')
            return 0;
        const int length = ParseEmotionCode(text, offset, parens, script);
        return length > 0 ? length : 0;
    }
    Vellum::EmotionInfo& Take() { return (*records)[next++]; }

    bool Markup(int& index) { return ParseMarkup(text, index, brackets, nullptr, false, nullptr, nullptr); }
    bool Markup(int& index, std::vector<VellumText::Color>* colors, bool premultiply, Styles& styles,
                float* alpha = nullptr) {
        return ParseMarkup(text, index, brackets, colors, premultiply, &styles, alpha);
    }
    const Vellum::BitmapFont::Symbol* Symbol(int index) const {
        return m_SymbolFont ? SymbolAt(m_SymbolFont, text, index, static_cast<int>(text.size())) : nullptr;
    }
    bool MayHoldSymbols() const { return m_SymbolFont != nullptr; }
    // Neither symbols nor emoticon codes can turn up: every character is a glyph, a control or markup.
    bool Plain() const { return !m_SymbolFont && !records; }

    const Vellum::TextSettings& settings;
    std::u16string_view text;
    Glyphs glyphs;
    Vellum::LabelEmotion* label = nullptr;
    std::vector<Vellum::EmotionInfo>* records = nullptr;
    std::size_t next = 0;
    NextOf parens{u')'};
    NextOf brackets{u']'};
    // The owner's, for the whole pass. A pointer, so that a pass has nothing to destroy: a loop with such a local
    // around its calls keeps less in registers.
    ScriptText* script = nullptr;

private:
    // The font whose symbols the text may hold, when it may hold any.
    const Vellum::BitmapFont* m_SymbolFont;
};

// Bottom-left, top-left, top-right, bottom-right.
inline void AddQuad(std::vector<VellumText::Vector3>& list, float left, float right, float bottom, float top) {
    list.push_back({left, bottom, 0});
    list.push_back({left, top, 0});
    list.push_back({right, top, 0});
    list.push_back({right, bottom, 0});
}

inline int Truncate(double value) {
    return Quill::Saturate<int>(value);
}

inline VellumText::Color operator*(VellumText::Color a, VellumText::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

inline VellumText::Color Lerp(VellumText::Color from, VellumText::Color to, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace Vellum::Detail
