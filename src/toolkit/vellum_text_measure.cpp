#include "base/text.h"
#include "toolkit/vellum_text.h"
#include "toolkit/vellum_text_scan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace Vellum {

using namespace Detail;

namespace {

constexpr int NO_LIMIT = 1000000;

// The records of one finished line sit on its bottom.
void BottomAlign(std::vector<Vellum::EmotionInfo>& records, std::size_t from, std::size_t to, float lineHeight,
                 float spacingY) {
    for (std::size_t i = from; i < to; ++i)
        records[i].y = Truncate(lineHeight - records[i].size.y - spacingY + static_cast<float>(records[i].y));
}

// Punctuation that closes what stands before it, and so never starts a line of Chinese text, which uses the ASCII
// forms so too.
bool IsClosing(char16_t ch) {
    switch (ch) {
    case u'，':
    case u'。':
    case u'、':
    case u'；':
    case u'：':
    case u'？':
    case u'！':
    case u'）':
    case u'」':
    case u'』':
    case u'】':
    case u'〉':
    case u'》':
    case u'”':
    case u',':
    case u'.':
    case u';':
    case u':':
    case u'?':
    case u'!':
    case u')':
        return true;
    default:
        return false;
    }
}

// The glyphs measured last on a line, so that closing punctuation can take the character before it to the next.
class Recent {
public:
    void Add(std::size_t at, float width) { m_Items[m_Added++ % m_Items.size()] = {at, width}; }
    void Clear() { m_Added = 0; }

    // Where the line must end so that the closing punctuation at `at` does not start the next one: before the
    // character in front of it (and before any closing punctuation between), or at `at` itself when that would
    // leave nothing after `start`. `carried` is the width that moves down.
    std::size_t Cut(std::u16string_view text, std::size_t start, std::size_t at, float& carried) const {
        carried = 0;
        float moved = 0;
        std::size_t p = at;
        const std::size_t kept = std::min(m_Added, m_Items.size());
        for (std::size_t back = 1; back <= kept; ++back) {
            const Item& item = m_Items[(m_Added - back) % m_Items.size()];
            if (item.at >= p)
                continue;
            if (item.at + 1 != p)
                break;
            p = item.at;
            moved += item.width;
            if (!IsClosing(text[p])) {
                if (p <= start)
                    break;
                carried = moved;
                return p;
            }
        }
        return at;
    }

private:
    struct Item {
        std::size_t at;
        float width;
    };
    std::array<Item, 4> m_Items{};
    std::size_t m_Added = 0;
};

void Append(std::u16string& buffer, std::u16string_view text, std::size_t from, std::size_t to) {
    if (from < to)
        buffer.append(text.substr(from, to - from));
}

void CloseAndReopenColors(std::u16string& buffer, const std::vector<VellumText::Color>& colors) {
    for (std::size_t i = 0; i < colors.size(); ++i)
        buffer.insert(buffer.empty() ? 0 : buffer.size() - 1, u"[-]");
    for (const VellumText::Color& color : colors)
        buffer += u"[" + Quill::ToUtf16(VellumText::EncodeColor(color)) + u"]";
}

// The measuring loop for a text that holds neither symbols nor emoticon codes, apart from the general one so that
// its pen stays in a register.
[[gnu::noinline]] VellumText::Vector2 MeasurePlain(const Vellum::TextSettings& t, const Glyphs& glyphs,
                                                   std::u16string_view text) {
    const RoundsOver over(t.regionWidth);
    const float spacing = t.finalSpacingX;
    const float lineHeight = t.finalLineHeight;
    Widths widths(glyphs, text.size());
    float x = 0;
    float y = 0;
    float widest = 0;
    int prev = 0;
    for (const char16_t unit : text) {
        const int ch = unit;
        if (ch < ' ') {
            if (ch == '\n') {
                widest = std::max(widest, x);
                y += lineHeight;
                x = 0;
            }
            continue;
        }
        const float w = widths.Of(ch, prev);
        if (w == 0)
            continue;
        const float step = w + spacing;
        if (over(x + step)) {
            if (x > widest)
                widest = x - spacing;
            y += lineHeight;
            x = step;
        } else {
            x += step;
        }
        prev = ch;
    }
    if (x > widest)
        widest = x - spacing;
    return {widest + 1, y + lineHeight};
}

} // namespace

bool VellumText::IsSpace(int ch) {
    return ch == 0x20 || ch == 0x2009 || ch == 0x200A || ch == 0x200B;
}

void VellumText::EndLine(std::u16string& buffer) {
    if (buffer.size() > 1 && buffer.back() == u' ')
        buffer.back() = u'\n';
    else
        buffer += u'\n';
}

void VellumText::ReplaceSpaceWithNewline(std::u16string& buffer) {
    if (buffer.size() > 1 && buffer.back() == u' ')
        buffer.back() = u'\n';
}

VellumText::Vector2 VellumText::CalculatePrintedSize(const Settings& t, std::u16string_view text) {
    if (text.empty())
        return {1, 0};
    // The label's records may call back in, so the shared buffer is held for the call and handed back after.
    Scratch stripped(s_Stripped);
    if (t.encoding) {
        StripInto(text, *stripped);
        text = *stripped;
    }
    Prepare(t, text);
    Pass pass(t, text);
    ScriptText script;
    pass.script = &script;
    if (pass.label)
        pass.label->ProcessEmotion(text);

    float x = 0;
    float y = 0;
    float widest = 0;
    float lineHeight = t.finalLineHeight;
    int prev = 0;
    std::size_t lineFirst = 0;
    const auto endLine = [&](std::size_t lineEnd) {
        if (x > widest)
            widest = x - t.finalSpacingX;
        if (pass.records) {
            BottomAlign(*pass.records, lineFirst, lineEnd, lineHeight, t.spacingY);
            lineFirst = lineEnd;
        }
        y += lineHeight;
        lineHeight = t.finalLineHeight;
    };
    const auto fit = [&](float w) {
        if (Round(x + w) > t.regionWidth) {
            endLine(pass.next);
            x = w;
        } else {
            x += w;
        }
    };

    const int length = static_cast<int>(text.size());
    if (pass.Plain())
        return MeasurePlain(t, pass.glyphs, text);
    for (int i = 0; i < length; ++i) {
        const int ch = text[i];
        if (ch == '\n') {
            widest = std::max(widest, x);
            if (pass.records) {
                BottomAlign(*pass.records, lineFirst, pass.next, lineHeight, t.spacingY);
                lineFirst = pass.next;
            }
            y += lineHeight;
            x = 0;
            lineHeight = t.finalLineHeight;
            continue;
        }
        if (ch < ' ')
            continue;
        if (const auto* symbol = pass.Symbol(i)) {
            fit(t.finalSpacingX + t.fontScale * static_cast<float>(symbol->advance));
            i += static_cast<int>(symbol->sequence.size()) - 1;
            prev = 0;
            continue;
        }
        if (const int code = pass.Code(i); code > 0) {
            const std::size_t taken = pass.next;
            Vellum::EmotionInfo& record = pass.Take();
            const float w = t.finalSpacingX + std::trunc(record.size.x);
            if (Round(x + w - t.finalSpacingX) > t.regionWidth) {
                endLine(taken);
                record.x = 0;
                lineHeight = std::max(t.finalLineHeight, record.size.y);
                x = w;
            } else {
                record.x = Truncate(x);
                lineHeight = std::max(lineHeight, record.size.y);
                x += w;
            }
            record.y = Truncate(y);
            i += code;
            continue;
        }
        float w = pass.glyphs.Width(ch, prev);
        if (w == 0)
            continue;
        fit(w + t.finalSpacingX);
        prev = ch;
    }
    if (pass.records)
        BottomAlign(*pass.records, lineFirst, pass.next, lineHeight, t.spacingY);
    if (x > widest)
        widest = x - t.finalSpacingX;
    return {widest + 1, y + lineHeight};
}

int VellumText::CalculateOffsetToFit(const Settings& t, std::u16string_view text) {
    if (text.empty() || t.regionWidth < 1)
        return 0;
    Prepare(t, text);
    Pass pass(t, text);
    ScriptText script;
    pass.script = &script;
    Borrowed sizes(s_Sizes);
    int prev = 0;
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        if (const auto* symbol = pass.Symbol(i)) {
            sizes->push_back(t.finalSpacingX + t.fontScale * static_cast<float>(symbol->advance));
            for (std::size_t more = 1; more < symbol->sequence.size(); ++more)
                sizes->push_back(0);
            i += static_cast<int>(symbol->sequence.size()) - 1;
            prev = 0;
            continue;
        }
        if (const int code = pass.Code(i); code > 0) {
            sizes->push_back(t.finalSpacingX + std::trunc(pass.Take().size.x) + t.finalSpacingX);
            i += code;
            prev = ' ';
            continue;
        }
        const int ch = text[i];
        if (const float w = pass.glyphs.Width(ch, prev); w != 0)
            sizes->push_back(w + t.finalSpacingX);
        prev = ch;
    }
    float remaining = static_cast<float>(t.regionWidth);
    int n = static_cast<int>(sizes->size());
    while (n > 0 && remaining > 0)
        remaining -= (*sizes)[static_cast<std::size_t>(--n)];
    if (remaining < 0)
        ++n;
    return n;
}

std::u16string VellumText::GetEndOfLineThatFits(const Settings& t, std::u16string_view text) {
    const auto offset = static_cast<std::size_t>(CalculateOffsetToFit(t, text));
    return std::u16string(text.substr(std::min(offset, text.size())));
}

bool VellumText::WrapText(const Settings& t, std::u16string_view text, std::u16string& finalText, bool keepCharCount,
                          bool wrapLineColors) {
    if (Vellum::LabelEmotion* label = t.EmotionLabel()) {
        label->ProcessEmotion(text);
        return WrapText_WithEmotion(t, text, finalText, false, wrapLineColors, label->emotionInfoList);
    }
    return WrapText_WithNoEmotion(t, text, finalText, keepCharCount, wrapLineColors);
}

namespace {

// The wrap's walk over glyphs that only take their width, apart from the walk so that its state stays in registers.
struct PlainGlyphs {
    std::u16string_view text;
    float spacing;
    bool markup;
    bool codes;
    bool eastern;

    // From `i` to the first character that is left to the walk, which it returns.
    [[gnu::noinline]] int Walk(int i, float& remaining, int& previous, Widths& widths, Recent& recent) const {
        const int length = static_cast<int>(text.size());
        float left = remaining;
        int prev = previous;
        // Only the last few glyphs can matter to `recent`: they are kept here and handed over at the end.
        std::array<int, 4> lastAt{};
        std::array<float, 4> lastWidth{};
        std::size_t taken = 0;
        for (; i < length; ++i) {
            const int ch = text[static_cast<std::size_t>(i)];
            if (ch < ' ' || (ch == '[' && markup) || (ch == '#' && codes) || (!eastern && VellumText::IsSpace(ch)))
                break;
            float w = widths.Of(ch, prev);
            if (w == 0)
                continue;
            w += spacing;
            const float after = left - w;
            if (after < -0.5F)
                break;
            left = after;
            lastAt[taken & 3] = i;
            lastWidth[taken & 3] = w;
            ++taken;
            prev = ch;
        }
        if (eastern)
            for (std::size_t k = taken > 4 ? taken - 4 : 0; k < taken; ++k)
                recent.Add(static_cast<std::size_t>(lastAt[k & 3]), lastWidth[k & 3]);
        remaining = left;
        previous = prev;
        return i;
    }
};

// What the wrap has decided up to one place in the text, so that it can go back to that place.
struct WrapState {
    float remaining = 0;
    std::size_t start = 0;
    int lineCount = 1;
    int prev = 0;
    bool lineIsEmpty = true;
    bool fits = true;
    float y = 0;
    float lineHeight = 0;
    std::size_t taken = 0;
    std::size_t records = 0;
    // The last character of the last emoticon code taken: a number that follows it is not part of it.
    int codeEnd = -1;
    Styles styles;
    Recent recent;
    std::size_t written = 0;
    char16_t lastWritten = 0;
    std::size_t colorChanges = 0;
};

// The colour stack's pushes and pops, so that going back to a place can undo those made after it.
class ColorHistory {
public:
    std::size_t Count() const { return m_Changes.size(); }

    void Around(std::vector<VellumText::Color>& colors, const auto& parse) {
        const std::size_t before = colors.size();
        const VellumText::Color top = before > 0 ? colors.back() : VellumText::Color{};
        parse();
        if (colors.size() > before)
            m_Changes.push_back({true, {}});
        else if (colors.size() < before)
            m_Changes.push_back({false, top});
    }

    void UndoTo(std::vector<VellumText::Color>& colors, std::size_t count) {
        for (; m_Changes.size() > count; m_Changes.pop_back()) {
            if (m_Changes.back().pushed)
                colors.pop_back();
            else
                colors.push_back(m_Changes.back().popped);
        }
    }

private:
    struct Change {
        bool pushed;
        VellumText::Color popped;
    };
    std::vector<Change> m_Changes;
};

// Where the run of digits (and the markup between them) that ends before the wrap's place begins, with the wrap's
// state from when it first stood there. The digit rule goes back there to end the line in front of the number.
// It follows the wrap forward, reading each character at most a few times, so that a long text of numbers costs
// no more than its length.
class NumberStart {
public:
    struct Place {
        // Where the number begins; 0 when the rule cannot move it (it starts the text or a line of its own).
        int at = 0;
        // False when the wrap never stood there on its first way through (the place is inside a symbol or a
        // markup tag that it read whole): then the number stays where it falls.
        bool kept = false;
        WrapState state;
    };

    explicit NumberStart(std::u16string_view text) : m_Text(text) {}

    // Before the wrap reads the character at `q`, from the state it has there. With `mayGoBack` the wrap may come
    // back here to take the word to the next line.
    void Visit(int q, int codeEnd, bool mayGoBack, const auto& capture) {
        if (q != m_Last) {
            const bool back = q < m_Last;
            m_Current = Scan(back ? q - 1 : m_Last, q, back ? Place{} : m_Current, codeEnd, mayGoBack, capture);
            m_Last = q;
            m_Reach = std::max(m_Reach, q);
        }
        if (m_Text[static_cast<std::size_t>(q)] == u'[') {
            m_Open = m_Current;
            m_OpenAt = q;
        }
    }

    const Place& Current() const { return m_Current; }
    // A word starts after `at`: the wrap goes back no further.
    void WordAfter() { m_Kept.clear(); }
    // The wrap ended the line in front of the number at `at` and goes on from there, as if it had not read on.
    void Broke(int at) {
        m_Current = m_Open = Place{};
        m_Kept.clear();
        m_OpenAt = -1;
        m_Last = m_Break = m_Reach = at;
    }

private:
    // The start of the number that ends at `q - 1`, reading back over `from` .. `q - 1`, which the wrap passed
    // in one step; `before` is the answer at `from`.
    Place Scan(int from, int q, Place before, int codeEnd, bool mayGoBack, const auto& capture) {
        int j = q - 1;
        for (;;) {
            if (j + 1 == from)
                return before;
            if (j < 1)
                return {};
            if (j == codeEnd)
                break;
            const char16_t c = m_Text[static_cast<std::size_t>(j)];
            if (IsDigit(c)) {
                --j;
                continue;
            }
            if (c == u']') {
                const int open = TagStart(j);
                if (open >= from) {
                    j = open - 1;
                    continue;
                }
                if (open >= 0)
                    return open == m_OpenAt ? m_Open : Place{};
            }
            if (c == u'\n')
                return {};
            break;
        }
        if (j + 1 != q)
            return {.at = j + 1};
        if (q > m_Reach) {
            Place here{.at = q, .kept = true, .state = capture()};
            if (mayGoBack)
                m_Kept.push_back(here);
            return here;
        }
        // Read again after going back a word: the state that counts is the one from the first time.
        const auto kept = std::ranges::lower_bound(m_Kept, q, {}, &Place::at);
        return kept != m_Kept.end() && kept->at == q ? *kept : Place{.at = q};
    }

    // The start of the markup tag that ends at `close`, or -1. A tag holds no other ']', so the search stops at one.
    int TagStart(int close) const {
        int open = close - 1;
        while (open >= 0 && m_Text[static_cast<std::size_t>(open)] != u'[' &&
               m_Text[static_cast<std::size_t>(open)] != u']')
            --open;
        g_UnitsSearched += static_cast<std::size_t>(close - std::max(open, 0));
        if (open < 0 || m_Text[static_cast<std::size_t>(open)] != u'[')
            return -1;
        int index = open;
        const bool tag = VellumText::ParseSymbol(m_Text.substr(0, static_cast<std::size_t>(close) + 1), index);
        if (!tag || index != close + 1)
            return -1;
        // A line feed put in front of a number inside the tag leaves only a web address a tag.
        if (open < m_Break && m_Text.substr(static_cast<std::size_t>(open), 5) != u"[url=")
            return -1;
        return open;
    }

    std::u16string_view m_Text;
    Place m_Current;
    // The answer in front of the last '[' the wrap stood at, for a tag that it read character by character.
    Place m_Open;
    int m_OpenAt = -1;
    // The places of the word that the wrap may go back to, from the first time it stood there.
    std::vector<Place> m_Kept;
    int m_Last = 0;
    int m_Reach = 0;
    int m_Break = -1;
};

// One wrap of one text, as a walk over its characters in steps. It reads only the settings it was given and keeps
// its colour stack to itself, so that a script that lays out another text from inside the walk (asked about an
// emoticon code) changes nothing of it.
class Wrap {
public:
    using Settings = Vellum::TextSettings;

    Wrap(const Settings& t, std::u16string_view text, int maxLineCount, bool keepCharCount, bool wrapLineColors,
         std::vector<Vellum::EmotionInfo>* emotions)
        : m_Settings(t),
          m_Text(text),
          m_Length(static_cast<int>(text.size())),
          m_MaxLineCount(maxLineCount),
          m_KeepCharCount(keepCharCount),
          m_ColorWrap(wrapLineColors && t.useSymbols),
          m_Eastern(std::ranges::any_of(text, [](char16_t ch) { return ch > 0x2FFF; })),
          m_Emotions(emotions),
          m_Buffer(s_Wrapped),
          m_Colors(s_Colors),
          m_Pass(t, text),
          m_Widths(m_Pass.glyphs, text.size()),
          m_Numbers(text),
          m_Runs(!t.disableDigitsBreak && !m_Pass.MayHoldSymbols()) {
        m_Buffer->reserve(text.size() + text.size() / 8);
        m_Wrap.remaining = static_cast<float>(t.regionWidth);
        m_Wrap.lineHeight = t.finalLineHeight;
        if (m_ColorWrap)
            m_Colors->push_back(t.tint);
        m_Pass.records = emotions;
        m_Pass.script = &m_Script;
    }

    bool Run(std::u16string& finalText) {
        for (m_Offset = 0; m_Offset < m_Length; ++m_Offset) {
            const Step step = Visit();
            if (step == Step::End)
                break;
            if (step == Step::Cut) {
                m_Cut = true;
                break;
            }
        }
        return Finish(finalText);
    }

private:
    enum class Step {
        // On to the next character.
        Next,
        // The walk ends; what is pending is kept.
        End,
        // The walk ends and drops what is pending.
        Cut,
    };

    Step Visit() {
        const int ch = m_Text[static_cast<std::size_t>(m_Offset)];
        const auto at = static_cast<std::size_t>(m_Offset);
        if (m_Settings.disableDigitsBreak)
            m_Numbers.Visit(m_Offset, m_Wrap.codeEnd, !m_Wrap.lineIsEmpty, [this] { return Capture(); });
        if (ch == '\n')
            return LineFeed(at, at + 1) ? Step::Next : Step::End;
        if (m_Emotions) {
            if (const int code = m_Pass.Code(m_Offset); code > 0)
                return Emoticon(at, code);
        }
        if (ch == '[' && m_Settings.encoding && Markup())
            return Step::Next;
        return Item(ch, at);
    }

    // A line feed at `at`, real or the digit rule's; the line after it starts at `next`. False when the text stops.
    bool LineFeed(std::size_t at, std::size_t next) {
        if (m_Wrap.lineCount == m_MaxLineCount) {
            if (next < m_Text.size())
                m_Wrap.fits = false;
            return false;
        }
        if (m_Emotions) {
            m_Wrap.y += m_Wrap.lineHeight;
            m_Wrap.lineHeight = m_Settings.finalLineHeight;
            if (m_Wrap.y + m_Settings.finalLineHeight > static_cast<float>(m_Settings.regionHeight)) {
                m_Wrap.fits = false;
                return false;
            }
        }
        m_Wrap.remaining = static_cast<float>(m_Settings.regionWidth);
        Append(*m_Buffer, m_Text, m_Wrap.start, at);
        *m_Buffer += u'\n';
        Reopen();
        m_Wrap.lineIsEmpty = true;
        ++m_Wrap.lineCount;
        m_Wrap.start = next;
        m_Wrap.prev = 0;
        return true;
    }

    // An emoticon code of `code` characters after its "#": it takes its picture's room, or ends the walk where the
    // picture cannot go.
    Step Emoticon(std::size_t at, int code) {
        const Vellum::EmotionInfo& record = m_Pass.Take();
        const float height = static_cast<float>(m_Settings.regionHeight);
        Append(*m_Buffer, m_Text, m_Wrap.start, at);
        m_Wrap.start = at;
        const float width = record.size.x + m_Settings.finalSpacingX;
        m_Wrap.remaining -= width;
        if (m_Wrap.remaining >= 0) {
            const float raised = std::max(m_Wrap.lineHeight, record.size.y);
            if (m_Wrap.y + raised > height)
                return Unfit();
            m_Wrap.lineHeight = raised;
        } else {
            if (m_Wrap.lineCount == m_MaxLineCount || width > static_cast<float>(m_Settings.regionWidth))
                return Unfit();
            m_Wrap.y += m_Wrap.lineHeight;
            m_Wrap.lineHeight = std::max(record.size.y, m_Settings.finalLineHeight);
            if (m_Wrap.y + m_Wrap.lineHeight > height)
                return Unfit();
            VellumText::EndLine(*m_Buffer);
            ++m_Wrap.lineCount;
            m_Wrap.remaining = static_cast<float>(m_Settings.regionWidth) - width;
        }
        Append(*m_Buffer, m_Text, at, at + static_cast<std::size_t>(code) + 1);
        ++m_Wrap.taken;
        m_Offset += code;
        m_Wrap.codeEnd = m_Offset;
        m_Wrap.start = static_cast<std::size_t>(m_Offset) + 1;
        m_Wrap.prev = 0;
        m_Wrap.lineIsEmpty = true;
        return Step::Next;
    }

    Step Unfit() {
        m_Wrap.fits = false;
        return Step::Cut;
    }

    // A markup tag at the walk's place is stepped over whole; false when there is none.
    bool Markup() {
        int index = m_Offset;
        bool parsed = false;
        if (m_ColorWrap && m_Settings.disableDigitsBreak)
            m_History.Around(*m_Colors,
                             [&] { parsed = m_Pass.Markup(index, &*m_Colors, m_Settings.premultiply, m_Wrap.styles); });
        else if (m_ColorWrap)
            parsed = m_Pass.Markup(index, &*m_Colors, m_Settings.premultiply, m_Wrap.styles);
        else
            parsed = m_Pass.Markup(index);
        if (parsed)
            m_Offset = index - 1;
        return parsed;
    }

    // A symbol or a glyph: its width comes off the line, and the line ends where it runs over.
    Step Item(int ch, std::size_t at) {
        const auto* symbol = m_Pass.Symbol(m_Offset);
        float w = 0;
        if (symbol) {
            w = m_Settings.finalSpacingX + m_Settings.fontScale * static_cast<float>(symbol->advance);
            m_Wrap.recent.Clear();
        } else {
            w = m_Pass.glyphs.Width(ch, m_Wrap.prev);
            if (w == 0)
                return Step::Next;
            w += m_Settings.finalSpacingX;
            if (m_Eastern)
                m_Wrap.recent.Add(at, w);
        }
        m_Wrap.remaining -= w;
        EndOfWord(ch, at);

        // Below zero once rounded half to even.
        if (m_Wrap.remaining < -0.5F) {
            if (const std::optional<Step> step = Overflow(ch, at, w))
                return *step;
        } else {
            m_Wrap.prev = ch;
            if (m_Runs && !symbol)
                Run();
        }
        if (symbol) {
            m_Offset += static_cast<int>(symbol->sequence.size()) - 1;
            m_Wrap.prev = 0;
        }
        return Step::Next;
    }

    // On from a glyph that fitted through the glyphs after it that fit as well and end no word, which is all the
    // walk does with them, without a step for each. It stops in front of anything else: a control, markup, an
    // emoticon code, a space in a text of words, or a glyph that runs over the line.
    void Run() {
        const PlainGlyphs plain{m_Text, m_Settings.finalSpacingX, m_Settings.encoding, m_Emotions != nullptr,
                                m_Eastern};
        m_Offset = plain.Walk(m_Offset + 1, m_Wrap.remaining, m_Wrap.prev, m_Widths, m_Wrap.recent) - 1;
    }

    // A space after a word takes the word into the line.
    void EndOfWord(int ch, std::size_t at) {
        if (m_Eastern || !VellumText::IsSpace(ch) || m_Wrap.start >= at)
            return;
        const bool dropSpace = m_Wrap.lineCount == m_MaxLineCount && m_Wrap.remaining <= 0;
        Append(*m_Buffer, m_Text, m_Wrap.start, dropSpace ? at : at + 1);
        m_Wrap.lineIsEmpty = false;
        m_Wrap.start = at + 1;
        m_Numbers.WordAfter();
    }

    // The item at `at`, `w` wide, ran over the line. A step when the walk goes on elsewhere or ends; none when the
    // item stays where it is, at the start of the new line.
    std::optional<Step> Overflow(int ch, std::size_t at, float w) {
        if (m_Emotions) {
            m_Wrap.y += m_Wrap.lineHeight;
            m_Wrap.lineHeight = m_Settings.finalLineHeight;
        }
        const bool roomBelow =
            !m_Emotions || m_Wrap.y + m_Wrap.lineHeight <= static_cast<float>(m_Settings.regionHeight);
        if (!m_Wrap.lineIsEmpty && m_Wrap.lineCount < m_MaxLineCount && roomBelow) {
            MoveWordDown();
            return Step::Next;
        }
        if (const std::optional<Step> step = KeepNumberWhole(ch, at))
            return step;
        return BreakWord(ch, at, w);
    }

    // The word goes whole to the next line: the walk takes it again from its start.
    void MoveWordDown() {
        m_Wrap.recent.Clear();
        m_Offset = static_cast<int>(m_Wrap.start) - 1;
        ++m_Wrap.lineCount;
        EndWrappedLine();
        m_Wrap.lineIsEmpty = true;
        m_Wrap.prev = 0;
        m_Wrap.remaining = static_cast<float>(m_Settings.regionWidth);
    }

    // A number that does not fit moves whole to the next line, unless it has a line of its own already: the walk
    // goes back to where it began and ends the line there.
    std::optional<Step> KeepNumberWhole(int ch, std::size_t at) {
        if (!m_Settings.disableDigitsBreak || !IsDigit(ch) || m_Offset < 3 || !IsDigit(m_Text[at - 1]) ||
            m_Offset == m_LastBreak || !m_Numbers.Current().kept)
            return std::nullopt;
        const NumberStart::Place& from = m_Numbers.Current();
        m_LastBreak = from.at;
        Restore(from.state);
        m_Offset = m_LastBreak;
        if (!LineFeed(static_cast<std::size_t>(m_LastBreak), static_cast<std::size_t>(m_LastBreak)))
            return Step::End;
        m_Numbers.Broke(m_LastBreak);
        m_Offset = m_LastBreak - 1;
        return Step::Next;
    }

    // The word is broken in front of the item at `at`, or the walk ends there on the last line.
    std::optional<Step> BreakWord(int ch, std::size_t at, float w) {
        const bool last = m_Wrap.lineCount == m_MaxLineCount ||
                          (m_Emotions && m_Wrap.y + m_Wrap.lineHeight > static_cast<float>(m_Settings.regionHeight));
        float carried = 0;
        const std::size_t cut =
            !last && m_Eastern && IsClosing(m_Text[at]) ? m_Wrap.recent.Cut(m_Text, m_Wrap.start, at, carried) : at;
        Append(*m_Buffer, m_Text, m_Wrap.start, cut);
        if (!VellumText::IsSpace(ch) && !m_Eastern)
            m_Wrap.fits = false;
        if (m_ColorWrap && !m_Colors->empty())
            *m_Buffer += u"[-]";
        if (last) {
            // Text is left over, whether the line limit or the height stopped it.
            m_Wrap.fits = false;
            ++m_Wrap.lineCount;
            return Step::Cut;
        }
        ++m_Wrap.lineCount;
        EndWrappedLine();
        m_Wrap.lineIsEmpty = true;
        m_Wrap.prev = 0;
        if (VellumText::IsSpace(ch)) {
            m_Wrap.start = at + 1;
            m_Wrap.remaining = static_cast<float>(m_Settings.regionWidth);
        } else {
            m_Wrap.start = cut;
            m_Wrap.remaining = static_cast<float>(m_Settings.regionWidth) - w - carried;
        }
        return std::nullopt;
    }

    void EndWrappedLine() {
        if (m_KeepCharCount)
            VellumText::ReplaceSpaceWithNewline(*m_Buffer);
        else
            VellumText::EndLine(*m_Buffer);
        Reopen();
    }

    void Reopen() {
        if (m_ColorWrap)
            CloseAndReopenColors(*m_Buffer, *m_Colors);
    }

    WrapState Capture() {
        WrapState kept = m_Wrap;
        kept.records = m_Pass.next;
        kept.written = m_Buffer->size();
        kept.lastWritten = m_Buffer->empty() ? u'\0' : m_Buffer->back();
        kept.colorChanges = m_History.Count();
        return kept;
    }

    void Restore(const WrapState& kept) {
        m_Wrap = kept;
        m_Pass.next = kept.records;
        m_Buffer->resize(kept.written);
        if (kept.written > 0)
            m_Buffer->back() = kept.lastWritten;
        m_History.UndoTo(*m_Colors, kept.colorChanges);
    }

    bool Finish(std::u16string& finalText) {
        if (!m_Cut)
            Append(*m_Buffer, m_Text, m_Wrap.start, static_cast<std::size_t>(m_Offset));
        if (m_ColorWrap && !m_Colors->empty())
            *m_Buffer += u"[-]";
        // The caller's old text goes back to be the next call's buffer; the text may have been it, and is read no
        // more.
        finalText.swap(*m_Buffer);
        if (m_Emotions && m_Emotions->size() > m_Wrap.taken)
            m_Emotions->resize(m_Wrap.taken);
        return m_Wrap.fits &&
               (m_Offset >= m_Length || m_Wrap.lineCount <= std::min(m_Settings.maxLines, m_MaxLineCount));
    }

    const Settings& m_Settings;
    std::u16string_view m_Text;
    int m_Length;
    int m_MaxLineCount;
    bool m_KeepCharCount;
    bool m_ColorWrap;
    bool m_Eastern;
    std::vector<Vellum::EmotionInfo>* m_Emotions;
    Borrowed<std::u16string> m_Buffer;
    Borrowed<std::vector<VellumText::Color>> m_Colors;
    Pass m_Pass;
    Widths m_Widths;
    ScriptText m_Script;
    NumberStart m_Numbers;
    // Whether runs of plain glyphs may be taken without a step each: the digit rule and symbols look at every one.
    bool m_Runs;
    ColorHistory m_History;
    WrapState m_Wrap;
    int m_Offset = 0;
    // The digit rule ends a line in front of a number as a line feed there would; the last such place.
    int m_LastBreak = -1;
    bool m_Cut = false;
};

// The checks before any walk: a region that holds no line wraps to nothing.
bool WrapInto(const Vellum::TextSettings& t, std::u16string_view text, std::u16string& finalText, bool keepCharCount,
              bool wrapLineColors, std::vector<Vellum::EmotionInfo>* emotions) {
    if (t.regionWidth < 1 || t.regionHeight < 1 || t.finalLineHeight < 1) {
        finalText.clear();
        return false;
    }
    const float height = t.maxLines > 0 ? std::min(static_cast<float>(t.regionHeight),
                                                   t.finalLineHeight * static_cast<float>(t.maxLines))
                                        : static_cast<float>(t.regionHeight);
    const int maxLineCount = static_cast<int>(std::floor(
        std::min(static_cast<float>(t.maxLines > 0 ? t.maxLines : NO_LIMIT), height / t.finalLineHeight) + 0.01F));
    if (maxLineCount <= 0) {
        finalText.clear();
        if (emotions)
            emotions->clear();
        return false;
    }
    if (text.empty())
        text = u" ";
    VellumText::Prepare(t, text);
    return Wrap(t, text, maxLineCount, keepCharCount, wrapLineColors, emotions).Run(finalText);
}

} // namespace

bool VellumText::WrapText_WithNoEmotion(const Settings& t, std::u16string_view text, std::u16string& finalText,
                                        bool keepCharCount, bool wrapLineColors) {
    return WrapInto(t, text, finalText, keepCharCount, wrapLineColors, nullptr);
}

bool VellumText::WrapText_WithEmotion(const Settings& t, std::u16string_view text, std::u16string& finalText,
                                      bool keepCharCount, bool wrapLineColors,
                                      std::vector<Vellum::EmotionInfo>& emotionInfoList) {
    return WrapInto(t, text, finalText, keepCharCount, wrapLineColors, &emotionInfoList);
}

void VellumText::Align(const Settings& t, std::vector<Vector3>& verts, int indexOffset, float printedWidth,
                       int elements) {
    const int count = static_cast<int>(verts.size());
    indexOffset = std::max(indexOffset, 0);
    const auto width = static_cast<float>(t.rectWidth);
    switch (t.alignment) {
    case Alignment::Right: {
        const float free = width - printedWidth;
        if (free < 0)
            return;
        for (int i = indexOffset; i < count; ++i)
            verts[i].x += free;
        break;
    }
    case Alignment::Center: {
        float free = (width - printedWidth) * 0.5F;
        if (free < 0)
            return;
        if ((Round(width - printedWidth) & 1) != (Round(width) & 1))
            free += 0.5F * t.fontScale;
        for (int i = indexOffset; i < count; ++i)
            verts[i].x += free;
        break;
    }
    case Alignment::Justified: {
        if (printedWidth < width * 0.65F || (width - printedWidth) * 0.5F < 1 || elements < 1)
            return;
        const int chars = (count - indexOffset) / elements;
        if (chars < 1)
            return;
        const float scale = width / printedWidth;
        const float step = chars > 1 ? 1.0F / static_cast<float>(chars - 1) : 0;
        const auto lerp = [](float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0F, 1.0F); };
        for (int i = indexOffset + elements, c = 1; i + elements <= count; i += elements, ++c) {
            const float x0 = verts[i].x;
            const float x1 = verts[i + elements / 2].x;
            const float w = x1 - x0;
            const float t = static_cast<float>(c) * step;
            const auto left = static_cast<float>(Round(lerp(x0 * scale, x1 * scale - w, t)));
            const auto right = static_cast<float>(Round(lerp(x0 * scale + w, x1 * scale, t)));
            if (elements == 4) {
                verts[i].x = verts[i + 1].x = left;
                verts[i + 2].x = verts[i + 3].x = right;
            } else if (elements == 2) {
                verts[i].x = left;
                verts[i + 1].x = right;
            } else {
                verts[i].x = left;
            }
        }
        break;
    }
    case Alignment::Left:
    case Alignment::Automatic:
        break;
    }

    Vellum::LabelEmotion* label = t.EmotionLabel();
    if (!label || label->emotionInfoList.empty())
        return;
    const int shift = t.alignment == Alignment::Center  ? t.rectWidth / 2
                      : t.alignment == Alignment::Right ? t.rectWidth
                                                        : 0;
    for (Vellum::EmotionInfo& record : label->emotionInfoList)
        if (record.vertsIndex >= indexOffset && record.vertsIndex < count)
            record.x = Truncate(verts[static_cast<std::size_t>(record.vertsIndex)].x) - shift;
    label->shouldProcessEmotion = true;
}

} // namespace Vellum
