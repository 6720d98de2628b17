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
// Each restart of the digit rule moves one number to a line of its own; more restarts than this mean a fault.
constexpr int MAX_DIGIT_RESTARTS = 100000;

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
    return WrapPlain(text, finalText, keepCharCount, wrapLineColors, nullptr, 0);
}

bool VellumText::WrapText_WithEmotion(std::u16string_view text, std::u16string& finalText, bool keepCharCount,
                                      bool wrapLineColors, std::vector<Vellum::EmotionInfo>& emotionInfoList) {
    return WrapPlain(text, finalText, keepCharCount, wrapLineColors, &emotionInfoList, 0);
}

bool VellumText::WrapPlain(std::u16string_view text, std::u16string& finalText, bool keepCharCount, bool wrapLineColors,
                           std::vector<Vellum::EmotionInfo>* emotions, int depth) {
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
    float remaining = static_cast<float>(regionWidth);
    std::size_t start = 0;
    int lineCount = 1;
    int prev = 0;
    bool lineIsEmpty = true;
    bool fits = true;
    const bool eastern = std::ranges::any_of(text, [](char16_t ch) { return ch > 0x2FFF; });
    const bool colorWrap = wrapLineColors && useSymbols;
    mColors.clear();
    if (colorWrap)
        mColors.push_back(tint);
    Styles styles;
    Pass pass(text);
    pass.records = emotions;
    float y = 0;
    float lineHeight = finalLineHeight;
    std::size_t taken = 0;
    Recent recent;
    // The last character of the last emoticon code taken: a number that follows it is not part of it.
    int codeEnd = -1;
    bool stopped = false;

    const auto endLine = [&] { keepCharCount ? ReplaceSpaceWithNewline(*buffer) : EndLine(*buffer); };
    const auto reopen = [&] {
        if (colorWrap)
            CloseAndReopenColors(*buffer);
    };

    const int length = static_cast<int>(text.size());
    int offset = 0;
    for (; offset < length; ++offset) {
        const int ch = text[offset];
        const auto at = static_cast<std::size_t>(offset);
        if (ch == '\n') {
            if (lineCount == maxLineCount) {
                if (offset + 1 < length)
                    fits = false;
                break;
            }
            if (emotions) {
                y += lineHeight;
                lineHeight = finalLineHeight;
                if (y + finalLineHeight > static_cast<float>(regionHeight)) {
                    fits = false;
                    break;
                }
            }
            remaining = static_cast<float>(regionWidth);
            if (start < at)
                Append(*buffer, text, start, at + 1);
            else
                *buffer += u'\n';
            reopen();
            lineIsEmpty = true;
            ++lineCount;
            start = at + 1;
            prev = 0;
            continue;
        }
        if (emotions) {
            if (const int code = pass.Code(offset); code > 0) {
                const Vellum::EmotionInfo& record = pass.Take();
                Append(*buffer, text, start, at);
                start = at;
                const float width = record.size.x + finalSpacingX;
                remaining -= width;
                if (remaining >= 0) {
                    const float raised = std::max(lineHeight, record.size.y);
                    if (y + raised > static_cast<float>(regionHeight)) {
                        fits = false;
                        stopped = true;
                        break;
                    }
                    lineHeight = raised;
                } else {
                    if (lineCount == maxLineCount || width > static_cast<float>(regionWidth)) {
                        fits = false;
                        stopped = true;
                        break;
                    }
                    y += lineHeight;
                    lineHeight = std::max(record.size.y, finalLineHeight);
                    if (y + lineHeight > static_cast<float>(regionHeight)) {
                        fits = false;
                        stopped = true;
                        break;
                    }
                    EndLine(*buffer);
                    ++lineCount;
                    remaining = static_cast<float>(regionWidth) - width;
                }
                Append(*buffer, text, at, at + static_cast<std::size_t>(code) + 1);
                ++taken;
                offset += code;
                codeEnd = offset;
                start = static_cast<std::size_t>(offset) + 1;
                prev = 0;
                lineIsEmpty = true;
                continue;
            }
        }
        if (ch == '[' && encoding) {
            int index = offset;
            if (colorWrap ? pass.Markup(index, &mColors, premultiply, styles) : pass.Markup(index)) {
                offset = index - 1;
                continue;
            }
        }

        const auto* symbol = pass.Symbol(offset);
        float w = 0;
        if (symbol) {
            w = finalSpacingX + fontScale * static_cast<float>(symbol->advance);
            recent.Clear();
        } else {
            w = pass.glyphs.Width(ch, prev);
            if (w == 0)
                continue;
            w += finalSpacingX;
            if (eastern)
                recent.Add(at, w);
        }
        remaining -= w;

        if (!eastern && IsSpace(ch) && start < at) {
            const bool dropSpace = lineCount == maxLineCount && remaining <= 0;
            Append(*buffer, text, start, dropSpace ? at : at + 1);
            lineIsEmpty = false;
            start = at + 1;
        }

        // Below zero once rounded half to even.
        if (remaining < -0.5F) {
            if (emotions) {
                y += lineHeight;
                lineHeight = finalLineHeight;
            }
            const bool roomBelow = !emotions || y + lineHeight <= static_cast<float>(regionHeight);
            if (!lineIsEmpty && lineCount < maxLineCount && roomBelow) {
                recent.Clear();
                offset = static_cast<int>(start) - 1;
                ++lineCount;
                endLine();
                reopen();
                lineIsEmpty = true;
                prev = 0;
                remaining = static_cast<float>(regionWidth);
                continue;
            }

            if (disableDigitsBreak && IsDigit(ch) && offset >= 3 && IsDigit(text[at - 1]) &&
                depth < MAX_DIGIT_RESTARTS) {
                int p = offset - 2;
                while (p >= 1 && p != codeEnd) {
                    const char16_t c = text[static_cast<std::size_t>(p)];
                    if (IsDigit(c)) {
                        --p;
                        continue;
                    }
                    if (c != u']')
                        break;
                    const std::size_t opening = text.rfind(u'[', static_cast<std::size_t>(p) - 1);
                    if (opening == std::u16string_view::npos)
                        break;
                    int index = static_cast<int>(opening);
                    if (!ParseSymbol(text.substr(0, static_cast<std::size_t>(p) + 1), index) || index != p + 1)
                        break;
                    p = static_cast<int>(opening) - 1;
                }
                if (p >= 1 && text[static_cast<std::size_t>(p)] != u'\n') {
                    std::u16string moved(text);
                    moved.insert(static_cast<std::size_t>(p) + 1, 1, u'\n');
                    mColors.clear();
                    return WrapPlain(moved, finalText, keepCharCount, wrapLineColors, emotions, depth + 1);
                }
            }

            const bool last =
                lineCount == maxLineCount || (emotions && y + lineHeight > static_cast<float>(regionHeight));
            float carried = 0;
            const std::size_t cut = !last && eastern && IsClosing(text[at]) ? recent.Cut(text, start, at, carried) : at;
            Append(*buffer, text, start, cut);
            if (!IsSpace(ch) && !eastern)
                fits = false;
            if (colorWrap && !mColors.empty())
                *buffer += u"[-]";
            if (last) {
                ++lineCount;
                stopped = true;
                break;
            }
            ++lineCount;
            endLine();
            reopen();
            lineIsEmpty = true;
            prev = 0;
            if (IsSpace(ch)) {
                start = at + 1;
                remaining = static_cast<float>(regionWidth);
            } else {
                start = cut;
                remaining = static_cast<float>(regionWidth) - w - carried;
            }
        } else {
            prev = ch;
        }
        if (symbol) {
            offset += static_cast<int>(symbol->sequence.size()) - 1;
            prev = 0;
        }
    }

    if (!stopped)
        Append(*buffer, text, start, static_cast<std::size_t>(offset));
    if (colorWrap && !mColors.empty())
        *buffer += u"[-]";
    // The caller's old text goes back to be the next call's buffer; `text` may have been it, and is read no more.
    finalText.swap(*buffer);
    mColors.clear();
    if (emotions && emotions->size() > taken)
        emotions->resize(taken);
    return fits && (offset >= length || lineCount <= std::min(maxLines, maxLineCount));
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
