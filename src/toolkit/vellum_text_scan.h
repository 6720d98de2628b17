#pragma once

// What the layout's passes share and callers do not see.

#include "base/numbers.h"
#include "toolkit/vellum_text.h"

#include <algorithm>
#include <string_view>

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

// Styles that the markup switches on and off.
struct Styles {
    int sub = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool ignoreColor = false;
};

bool ParseMarkup(std::u16string_view text, int& index, NextOf& brackets, std::vector<VellumText::Color>* colors,
                 bool premultiply, Styles* styles);
int ParseEmotionCode(std::u16string_view text, int offset, NextOf& parens);

inline bool IsDigit(int ch) {
    return ch >= '0' && ch <= '9';
}

// One pass over one text: its markup, and its emoticon codes with the records they take in order.
struct Pass {
    explicit Pass(std::u16string_view text) : text(text) {
        label = VellumText::EmotionLabel();
        if (label)
            records = &label->emotionInfoList;
    }

    // The length after the "#" of an emoticon code at `offset` that has a record left, else 0: a code without a
    // record is plain text.
    int Code(int offset) {
        if (!records || next >= records->size() || text[static_cast<std::size_t>(offset)] != u'#')
            return 0;
        const int length = ParseEmotionCode(text, offset, parens);
        return length > 0 ? length : 0;
    }
    Vellum::EmotionInfo& Take() { return (*records)[next++]; }

    bool Markup(int& index) { return ParseMarkup(text, index, brackets, nullptr, false, nullptr); }
    bool Markup(int& index, std::vector<VellumText::Color>* colors, bool premultiply, Styles& styles) {
        return ParseMarkup(text, index, brackets, colors, premultiply, &styles);
    }
    const Vellum::BitmapFont::Symbol* Symbol(int index) const {
        return VellumText::useSymbols ? VellumText::GetSymbol(text, index, static_cast<int>(text.size())) : nullptr;
    }

    std::u16string_view text;
    Vellum::LabelEmotion* label = nullptr;
    std::vector<Vellum::EmotionInfo>* records = nullptr;
    std::size_t next = 0;
    NextOf parens{u')'};
    NextOf brackets{u']'};
};

// Bottom-left, top-left, top-right, bottom-right.
inline void AddQuad(std::vector<VellumText::Vector3>& list, float left, float right, float bottom, float top) {
    list.push_back({left, bottom, 0});
    list.push_back({left, top, 0});
    list.push_back({right, top, 0});
    list.push_back({right, bottom, 0});
}

inline int Round(double value) {
    return Quill::RoundHalfToEven<int>(value);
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
