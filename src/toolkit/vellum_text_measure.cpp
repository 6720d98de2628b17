#include "base/text.h"
#include "toolkit/vellum_text.h"
#include "toolkit/vellum_text_scan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

using namespace Vellum::Detail;

namespace {

constexpr int NO_LIMIT = 1000000;

// The records of one finished line sit on its bottom.
void BottomAlign(std::vector<Vellum::EmotionInfo>& records, std::size_t from, std::size_t to, float lineHeight) {
    for (std::size_t i = from; i < to; ++i)
        records[i].y =
            Truncate(lineHeight - records[i].size.y - VellumText::spacingY + static_cast<float>(records[i].y));
}

// Punctuation that closes what stands before it, and so never starts a line of Chinese text, which uses the ASCII
// forms so too.
bool IsClosing(char16_t ch) {
    constexpr std::u16string_view CLOSING = u"，。、；：？！）」』】〉》”,.;:?!)";
    return CLOSING.find(ch) != std::u16string_view::npos;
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

void CloseAndReopenColors(std::u16string& buffer) {
    for (std::size_t i = 0; i < VellumText::mColors.size(); ++i)
        buffer.insert(buffer.empty() ? 0 : buffer.size() - 1, u"[-]");
    for (const VellumText::Color& color : VellumText::mColors)
        buffer += u"[" + Quill::ToUtf16(VellumText::EncodeColor(color)) + u"]";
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

VellumText::Vector2 VellumText::CalculatePrintedSize(std::u16string_view text) {
    if (text.empty())
        return {1, 0};
    // The label's records may call back in, so the shared buffer is held for the call and handed back after.
    Scratch stripped(s_Stripped);
    if (encoding) {
        StripInto(text, *stripped);
        text = *stripped;
    }
    Prepare(text);
    Pass pass(text);
    if (pass.label)
        pass.label->ProcessEmotion(text);

    float x = 0;
    float y = 0;
    float widest = 0;
    float lineHeight = finalLineHeight;
    int prev = 0;
    std::size_t lineFirst = 0;
    const auto endLine = [&](std::size_t lineEnd) {
        if (x > widest)
            widest = x - finalSpacingX;
        if (pass.records) {
            BottomAlign(*pass.records, lineFirst, lineEnd, lineHeight);
            lineFirst = lineEnd;
        }
        y += lineHeight;
        lineHeight = finalLineHeight;
    };
    const auto fit = [&](float w) {
        if (Round(x + w) > regionWidth) {
            endLine(pass.next);
            x = w;
        } else {
            x += w;
        }
    };

    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        const int ch = text[i];
        if (ch == '\n') {
            widest = std::max(widest, x);
            if (pass.records) {
                BottomAlign(*pass.records, lineFirst, pass.next, lineHeight);
                lineFirst = pass.next;
            }
            y += lineHeight;
            x = 0;
            lineHeight = finalLineHeight;
            continue;
        }
        if (ch < ' ')
            continue;
        if (const auto* symbol = pass.Symbol(i)) {
            fit(finalSpacingX + fontScale * static_cast<float>(symbol->advance));
            i += static_cast<int>(symbol->sequence.size()) - 1;
            prev = 0;
            continue;
        }
        if (const int code = pass.Code(i); code > 0) {
            const std::size_t taken = pass.next;
            Vellum::EmotionInfo& record = pass.Take();
            const float w = finalSpacingX + std::trunc(record.size.x);
            if (Round(x + w - finalSpacingX) > regionWidth) {
                endLine(taken);
                record.x = 0;
                lineHeight = std::max(finalLineHeight, record.size.y);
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
        fit(w + finalSpacingX);
        prev = ch;
    }
    if (pass.records)
        BottomAlign(*pass.records, lineFirst, pass.next, lineHeight);
    if (x > widest)
        widest = x - finalSpacingX;
    return {widest + 1, y + lineHeight};
}

int VellumText::CalculateOffsetToFit(std::u16string_view text) {
    if (text.empty() || regionWidth < 1)
        return 0;
    Prepare(text);
    Pass pass(text);
    int prev = 0;
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        if (const auto* symbol = pass.Symbol(i)) {
            mSizes.push_back(finalSpacingX + fontScale * static_cast<float>(symbol->advance));
            for (std::size_t more = 1; more < symbol->sequence.size(); ++more)
                mSizes.push_back(0);
            i += static_cast<int>(symbol->sequence.size()) - 1;
            prev = 0;
            continue;
        }
        if (const int code = pass.Code(i); code > 0) {
            mSizes.push_back(finalSpacingX + std::trunc(pass.Take().size.x) + finalSpacingX);
            i += code;
            prev = ' ';
            continue;
        }
        const int ch = text[i];
        if (const float w = pass.glyphs.Width(ch, prev); w != 0)
            mSizes.push_back(w + finalSpacingX);
        prev = ch;
    }
    float remaining = static_cast<float>(regionWidth);
    int n = static_cast<int>(mSizes.size());
    while (n > 0 && remaining > 0)
        remaining -= mSizes[static_cast<std::size_t>(--n)];
    mSizes.clear();
    if (remaining < 0)
        ++n;
    return n;
}

std::u16string VellumText::GetEndOfLineThatFits(std::u16string_view text) {
    const auto offset = static_cast<std::size_t>(CalculateOffsetToFit(text));
    return std::u16string(text.substr(std::min(offset, text.size())));
}

bool VellumText::WrapText(std::u16string_view text, std::u16string& finalText, bool keepCharCount,
                          bool wrapLineColors) {
    if (Vellum::LabelEmotion* label = EmotionLabel()) {
        label->ProcessEmotion(text);
        return WrapText_WithEmotion(text, finalText, false, wrapLineColors, label->emotionInfoList);
    }
    return WrapText_WithNoEmotion(text, finalText, keepCharCount, wrapLineColors);
}

bool VellumText::WrapText_WithNoEmotion(std::u16string_view text, std::u16string& finalText, bool keepCharCount,
                                        bool wrapLineColors) {
    return WrapPlain(text, finalText, keepCharCount, wrapLineColors, nullptr);
}

bool VellumText::WrapText_WithEmotion(std::u16string_view text, std::u16string& finalText, bool keepCharCount,
                                      bool wrapLineColors, std::vector<Vellum::EmotionInfo>& emotionInfoList) {
    return WrapPlain(text, finalText, keepCharCount, wrapLineColors, &emotionInfoList);
}

namespace {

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
    float alpha = 1;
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
        // Only asked whether it is a tag: an alpha tag read here must not change the one the text is printed with.
        const float alpha = VellumText::mAlpha;
        int index = open;
        const bool tag = VellumText::ParseSymbol(m_Text.substr(0, static_cast<std::size_t>(close) + 1), index);
        VellumText::mAlpha = alpha;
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

} // namespace

bool VellumText::WrapPlain(std::u16string_view text, std::u16string& finalText, bool keepCharCount, bool wrapLineColors,
                           std::vector<Vellum::EmotionInfo>* emotions) {
    if (regionWidth < 1 || regionHeight < 1 || finalLineHeight < 1) {
        finalText.clear();
        return false;
    }
    const float height =
        maxLines > 0 ? std::min(static_cast<float>(regionHeight), finalLineHeight * static_cast<float>(maxLines))
                     : static_cast<float>(regionHeight);
    const int maxLineCount = static_cast<int>(
        std::floor(std::min(static_cast<float>(maxLines > 0 ? maxLines : NO_LIMIT), height / finalLineHeight) + 0.01F));
    if (maxLineCount <= 0) {
        finalText.clear();
        if (emotions)
            emotions->clear();
        return false;
    }
    if (text.empty())
        text = u" ";
    Prepare(text);

    Scratch buffer(s_Wrapped);
    buffer->reserve(text.size() + text.size() / 8);
    WrapState s;
    s.remaining = static_cast<float>(regionWidth);
    s.lineHeight = finalLineHeight;
    const bool eastern = std::ranges::any_of(text, [](char16_t ch) { return ch > 0x2FFF; });
    const bool colorWrap = wrapLineColors && useSymbols;
    mColors.clear();
    if (colorWrap)
        mColors.push_back(tint);
    Pass pass(text);
    pass.records = emotions;
    bool stopped = false;
    ColorHistory colorHistory;
    NumberStart numbers(text);
    // The digit rule ends a line in front of a number as a line feed there would; the last such place.
    int lastBreak = -1;

    const auto endLine = [&] { keepCharCount ? ReplaceSpaceWithNewline(*buffer) : EndLine(*buffer); };
    const auto reopen = [&] {
        if (colorWrap)
            CloseAndReopenColors(*buffer);
    };
    const auto capture = [&] {
        WrapState kept = s;
        kept.records = pass.next;
        kept.alpha = mAlpha;
        kept.written = buffer->size();
        kept.lastWritten = buffer->empty() ? u'\0' : buffer->back();
        kept.colorChanges = colorHistory.Count();
        return kept;
    };
    const auto restore = [&](const WrapState& kept) {
        s = kept;
        pass.next = kept.records;
        mAlpha = kept.alpha;
        buffer->resize(kept.written);
        if (kept.written > 0)
            buffer->back() = kept.lastWritten;
        colorHistory.UndoTo(mColors, kept.colorChanges);
    };
    const int length = static_cast<int>(text.size());
    // A line feed at `at`, real or the digit rule's; the line after it starts at `next`. False when the text stops.
    const auto lineFeed = [&](std::size_t at, std::size_t next) {
        if (s.lineCount == maxLineCount) {
            if (next < text.size())
                s.fits = false;
            return false;
        }
        if (emotions) {
            s.y += s.lineHeight;
            s.lineHeight = finalLineHeight;
            if (s.y + finalLineHeight > static_cast<float>(regionHeight)) {
                s.fits = false;
                return false;
            }
        }
        s.remaining = static_cast<float>(regionWidth);
        Append(*buffer, text, s.start, at);
        *buffer += u'\n';
        reopen();
        s.lineIsEmpty = true;
        ++s.lineCount;
        s.start = next;
        s.prev = 0;
        return true;
    };

    int offset = 0;
    for (; offset < length; ++offset) {
        const int ch = text[offset];
        const auto at = static_cast<std::size_t>(offset);
        if (disableDigitsBreak)
            numbers.Visit(offset, s.codeEnd, !s.lineIsEmpty, capture);
        if (ch == '\n') {
            if (!lineFeed(at, at + 1))
                break;
            continue;
        }
        if (emotions) {
            if (const int code = pass.Code(offset); code > 0) {
                const Vellum::EmotionInfo& record = pass.Take();
                Append(*buffer, text, s.start, at);
                s.start = at;
                const float width = record.size.x + finalSpacingX;
                s.remaining -= width;
                if (s.remaining >= 0) {
                    const float raised = std::max(s.lineHeight, record.size.y);
                    if (s.y + raised > static_cast<float>(regionHeight)) {
                        s.fits = false;
                        stopped = true;
                        break;
                    }
                    s.lineHeight = raised;
                } else {
                    if (s.lineCount == maxLineCount || width > static_cast<float>(regionWidth)) {
                        s.fits = false;
                        stopped = true;
                        break;
                    }
                    s.y += s.lineHeight;
                    s.lineHeight = std::max(record.size.y, finalLineHeight);
                    if (s.y + s.lineHeight > static_cast<float>(regionHeight)) {
                        s.fits = false;
                        stopped = true;
                        break;
                    }
                    EndLine(*buffer);
                    ++s.lineCount;
                    s.remaining = static_cast<float>(regionWidth) - width;
                }
                Append(*buffer, text, at, at + static_cast<std::size_t>(code) + 1);
                ++s.taken;
                offset += code;
                s.codeEnd = offset;
                s.start = static_cast<std::size_t>(offset) + 1;
                s.prev = 0;
                s.lineIsEmpty = true;
                continue;
            }
        }
        if (ch == '[' && encoding) {
            int index = offset;
            bool parsed = false;
            if (colorWrap && disableDigitsBreak)
                colorHistory.Around(mColors, [&] { parsed = pass.Markup(index, &mColors, premultiply, s.styles); });
            else if (colorWrap)
                parsed = pass.Markup(index, &mColors, premultiply, s.styles);
            else
                parsed = pass.Markup(index);
            if (parsed) {
                offset = index - 1;
                continue;
            }
        }

        const auto* symbol = pass.Symbol(offset);
        float w = 0;
        if (symbol) {
            w = finalSpacingX + fontScale * static_cast<float>(symbol->advance);
            s.recent.Clear();
        } else {
            w = pass.glyphs.Width(ch, s.prev);
            if (w == 0)
                continue;
            w += finalSpacingX;
            if (eastern)
                s.recent.Add(at, w);
        }
        s.remaining -= w;

        if (!eastern && IsSpace(ch) && s.start < at) {
            const bool dropSpace = s.lineCount == maxLineCount && s.remaining <= 0;
            Append(*buffer, text, s.start, dropSpace ? at : at + 1);
            s.lineIsEmpty = false;
            s.start = at + 1;
            numbers.WordAfter();
        }

        // Below zero once rounded half to even.
        if (s.remaining < -0.5F) {
            if (emotions) {
                s.y += s.lineHeight;
                s.lineHeight = finalLineHeight;
            }
            const bool roomBelow = !emotions || s.y + s.lineHeight <= static_cast<float>(regionHeight);
            if (!s.lineIsEmpty && s.lineCount < maxLineCount && roomBelow) {
                s.recent.Clear();
                offset = static_cast<int>(s.start) - 1;
                ++s.lineCount;
                endLine();
                reopen();
                s.lineIsEmpty = true;
                s.prev = 0;
                s.remaining = static_cast<float>(regionWidth);
                continue;
            }

            // A number that does not fit moves whole to the next line, unless it has a line of its own already.
            if (disableDigitsBreak && IsDigit(ch) && offset >= 3 && IsDigit(text[at - 1]) && offset != lastBreak &&
                numbers.Current().kept) {
                const NumberStart::Place& from = numbers.Current();
                lastBreak = from.at;
                restore(from.state);
                offset = lastBreak;
                if (!lineFeed(static_cast<std::size_t>(lastBreak), static_cast<std::size_t>(lastBreak)))
                    break;
                numbers.Broke(lastBreak);
                offset = lastBreak - 1;
                continue;
            }

            const bool last =
                s.lineCount == maxLineCount || (emotions && s.y + s.lineHeight > static_cast<float>(regionHeight));
            float carried = 0;
            const std::size_t cut =
                !last && eastern && IsClosing(text[at]) ? s.recent.Cut(text, s.start, at, carried) : at;
            Append(*buffer, text, s.start, cut);
            if (!IsSpace(ch) && !eastern)
                s.fits = false;
            if (colorWrap && !mColors.empty())
                *buffer += u"[-]";
            if (last) {
                // Text is left over, whether the line limit or the height stopped it.
                s.fits = false;
                ++s.lineCount;
                stopped = true;
                break;
            }
            ++s.lineCount;
            endLine();
            reopen();
            s.lineIsEmpty = true;
            s.prev = 0;
            if (IsSpace(ch)) {
                s.start = at + 1;
                s.remaining = static_cast<float>(regionWidth);
            } else {
                s.start = cut;
                s.remaining = static_cast<float>(regionWidth) - w - carried;
            }
        } else {
            s.prev = ch;
        }
        if (symbol) {
            offset += static_cast<int>(symbol->sequence.size()) - 1;
            s.prev = 0;
        }
    }

    if (!stopped)
        Append(*buffer, text, s.start, static_cast<std::size_t>(offset));
    if (colorWrap && !mColors.empty())
        *buffer += u"[-]";
    // The caller's old text goes back to be the next call's buffer; `text` may have been it, and is read no more.
    finalText.swap(*buffer);
    mColors.clear();
    if (emotions && emotions->size() > s.taken)
        emotions->resize(s.taken);
    return s.fits && (offset >= length || s.lineCount <= std::min(maxLines, maxLineCount));
}

void VellumText::Align(std::vector<Vector3>& verts, int indexOffset, float printedWidth, int elements) {
    const int count = static_cast<int>(verts.size());
    indexOffset = std::max(indexOffset, 0);
    const auto width = static_cast<float>(rectWidth);
    switch (alignment) {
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
            free += 0.5F * fontScale;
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

    Vellum::LabelEmotion* label = EmotionLabel();
    if (!label || label->emotionInfoList.empty())
        return;
    const int shift = alignment == Alignment::Center ? rectWidth / 2 : alignment == Alignment::Right ? rectWidth : 0;
    for (Vellum::EmotionInfo& record : label->emotionInfoList)
        if (record.vertsIndex >= indexOffset && record.vertsIndex < count)
            record.x = Truncate(verts[static_cast<std::size_t>(record.vertsIndex)].x) - shift;
    label->shouldProcessEmotion = true;
}
