/*
 * Reads the bracket markup and the '#' emotion codes in UTF-16 text, writes colours as hexadecimal
 * digits, and derives the sizes that glyph layout works with. VellumText's fields hold the
 * settings: Current gathers them into one value, Push writes such a value back, and Update
 * refreshes the derived ones, which must happen after a font field changes and before glyphs are
 * asked for. ParseMarkup is the one reader of tags, behind both ParseSymbol functions and
 * StripInto. ParseEmotionCode asks the script first, through a ScriptText that turns the text into
 * UTF-8 once, and then tries the built-in codes.
 */
#include "toolkit/vellum_text.h"

#include "base/bytes.h"
#include "base/text.h"
#include "script/hotfix.h"
#include "toolkit/vellum_text_scan.h"
#include "toolkit/vellum_text_script.h"

#include <algorithm>

namespace Vellum {

using namespace Detail;

namespace {

// Any other character reads as the largest digit.
int HexValue(int ch) {
    const int value = Quill::HexDigitValue(static_cast<char32_t>(ch));
    return value < 0 ? 15 : value;
}

// A character past the end reads as one that is not a digit.
int HexAt(std::u16string_view text, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < text.size() ? HexValue(text[index]) : 15;
}

// Two digits make one channel: "80" is 128, or about 0.502. Digits missing at the end of the text
// read as F, so a channel cut off entirely is 1.
float ChannelAt(std::u16string_view text, int offset) {
    return static_cast<float>(HexAt(text, offset) << 4 | HexAt(text, offset + 1)) / 255.0F;
}

// Does not check the range; callers must have made sure that the text holds `count` characters
// from `from`.
bool AllHex(std::u16string_view text, int from, int count) {
    for (int i = from; i < from + count; ++i)
        if (!VellumText::IsHex(text[i]))
            return false;
    return true;
}

// A channel of 0.2 becomes 51 and is written "33". Values outside 0 to 1 are held to "00" and
// "FF", so there are always two digits.
void AppendHex(std::string& out, float value) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    const int byte = std::clamp(Round(value * 255.0), 0, 255);
    out += DIGITS[byte >> 4];
    out += DIGITS[byte & 15];
}

} // namespace

// Null when the label is of another type, and also when it is of this type with its emotions
// turned off.
Vellum::LabelEmotion* Vellum::TextSettings::EmotionLabel() const {
    auto* label = dynamic_cast<Vellum::LabelEmotion*>(layoutLabel.Get());
    return label && label->enableEmotion ? label : nullptr;
}

void Vellum::TextSettings::Update(bool request) {
    finalSize = Round(fontSize / pixelDensity);
    finalSpacingX = spacingX * fontScale;
    // Built from the unrounded fontSize, not from finalSize: a size of 20 with a spacingY of 4 at
    // a scale of 0.5 gives 12.
    finalLineHeight = (static_cast<float>(fontSize) + spacingY) * fontScale;
    useSymbols = bitmapFont && bitmapFont->HasSymbols() && encoding && symbolStyle != TextSymbolStyle::None;
    // The sizes above are fresh even on this way out; only the baseline keeps its former value.
    if (!dynamicFont || !request)
        return;
    // The characters have to be requested at this size and style before one of them can be
    // measured.
    dynamicFont->RequestCharacters(u")_-", finalSize, fontStyle);
    std::optional<Plinth::Font::Character> probe = dynamicFont->CharacterAt(')', finalSize, fontStyle);
    // When ')' is missing or has its top at zero, 'A' is measured in its place.
    if (!probe || probe->maxY == 0) {
        dynamicFont->RequestCharacters(u"A", finalSize, fontStyle);
        probe = dynamicFont->CharacterAt('A', finalSize, fontStyle);
        if (!probe) {
            baseline = 0;
            return;
        }
    }
    const auto top = static_cast<float>(probe->maxY);
    const auto bottom = static_cast<float>(probe->minY);
    // Centres the probe's height within finalSize. With a size of 20, a top of 15 and a bottom of
    // -3 the glyph is 18 high; half of the 2 left over goes on the top, which gives 16.
    baseline = static_cast<float>(Round(top + (static_cast<float>(finalSize) - top + bottom) * 0.5F));
}

Vellum::LabelEmotion* VellumText::EmotionLabel() {
    auto* label = dynamic_cast<Vellum::LabelEmotion*>(layoutLabel.Get());
    return label && label->enableEmotion ? label : nullptr;
}

// Current and Push must name the same fields. A setting added to only one of them would be lost
// when a caller saves the settings and puts them back.
VellumText::Settings VellumText::Current() {
    Settings s;
    s.bitmapFont = bitmapFont;
    s.dynamicFont = dynamicFont;
    s.fontSize = fontSize;
    s.fontScale = fontScale;
    s.pixelDensity = pixelDensity;
    s.fontStyle = fontStyle;
    s.alignment = alignment;
    s.tint = tint;
    s.rectWidth = rectWidth;
    s.rectHeight = rectHeight;
    s.regionWidth = regionWidth;
    s.regionHeight = regionHeight;
    s.maxLines = maxLines;
    s.gradient = gradient;
    s.gradientBottom = gradientBottom;
    s.gradientTop = gradientTop;
    s.encoding = encoding;
    s.spacingX = spacingX;
    s.spacingY = spacingY;
    s.premultiply = premultiply;
    s.symbolStyle = symbolStyle;
    s.disableDigitsBreak = disableDigitsBreak;
    s.layoutLabel = layoutLabel;
    // The derived values are taken as they stand, without working them out again.
    s.finalSize = finalSize;
    s.finalSpacingX = finalSpacingX;
    s.finalLineHeight = finalLineHeight;
    s.baseline = baseline;
    s.useSymbols = useSymbols;
    return s;
}

// Keeps no stack: what it overwrites is gone unless the caller took Current first. The derived
// values come along, so putting back a saved value needs no Update.
void VellumText::Push(const Settings& s) {
    bitmapFont = s.bitmapFont;
    dynamicFont = s.dynamicFont;
    fontSize = s.fontSize;
    fontScale = s.fontScale;
    pixelDensity = s.pixelDensity;
    fontStyle = s.fontStyle;
    alignment = s.alignment;
    tint = s.tint;
    rectWidth = s.rectWidth;
    rectHeight = s.rectHeight;
    regionWidth = s.regionWidth;
    regionHeight = s.regionHeight;
    maxLines = s.maxLines;
    gradient = s.gradient;
    gradientBottom = s.gradientBottom;
    gradientTop = s.gradientTop;
    encoding = s.encoding;
    spacingX = s.spacingX;
    spacingY = s.spacingY;
    premultiply = s.premultiply;
    symbolStyle = s.symbolStyle;
    disableDigitsBreak = s.disableDigitsBreak;
    layoutLabel = s.layoutLabel;
    finalSize = s.finalSize;
    finalSpacingX = s.finalSpacingX;
    finalLineHeight = s.finalLineHeight;
    baseline = s.baseline;
    useSymbols = s.useSymbols;
}

void VellumText::Update(bool request) {
    Settings s = Current();
    // Since `s` began as a copy of the fields, a baseline that this call does not measure is
    // written back unchanged.
    s.Update(request);
    finalSize = s.finalSize;
    finalSpacingX = s.finalSpacingX;
    finalLineHeight = s.finalLineHeight;
    baseline = s.baseline;
    useSymbols = s.useSymbols;
}

// Needs a finalSize that was already worked out. A bitmap font goes before a dynamic one, and then
// there is nothing to request.
void VellumText::Prepare(const Settings& settings, std::u16string_view text) {
    if (!settings.bitmapFont && settings.dynamicFont)
        settings.dynamicFont->RequestCharacters(text, settings.finalSize, settings.fontStyle);
}

const Vellum::BitmapFont::Symbol* VellumText::GetSymbol(std::u16string_view text, int index, int textLength) {
    return SymbolAt(bitmapFont.Get(), text, index, textLength);
}

// Takes a fresh copy of all the settings at each call, so a changed field counts at once, but a
// loop over a long text pays for the copy at every character.
float VellumText::GetGlyphWidth(int ch, int prev) {
    return Glyphs(Current()).Width(ch, prev);
}

// The answer points at the one `glyph` field, so the next call overwrites it; copy what has to
// last.
VellumText::GlyphInfo* VellumText::GetGlyph(int ch, int prev) {
    return Glyphs(Current()).Fill(ch, prev, glyph) ? &glyph : nullptr;
}

namespace Detail {

// A symbol may not reach past `textLength`, which may itself be larger than the text.
const Vellum::BitmapFont::Symbol* SymbolAt(const Vellum::BitmapFont* font, std::u16string_view text, int index,
                                           int textLength) {
    if (!font || index < 0 || textLength <= index)
        return nullptr;
    return font->MatchSymbol(text.substr(0, std::min<std::size_t>(text.size(), textLength)), index);
}

// Reads one tag at `index`. On success `index` moves past the tag; on failure it and all the
// outputs stay untouched, and the caller treats the '[' as plain text. An output may be null, and
// the tag is then still consumed. The tags are told apart by where their ']' stands, shortest
// first.
bool ParseMarkup(std::u16string_view text, int& index, NextOf& brackets, std::vector<VellumText::Color>* colors,
                 bool premultiply, Styles* styles, float* alpha) {
    const int length = static_cast<int>(text.size());
    // The shortest tag has three characters, so at[1] and at[2] may be read from here on. Anything
    // further needs a look at `room` first.
    if (index < 0 || index + 3 > length || text[index] != u'[')
        return false;
    const char16_t* at = text.data() + index;
    Styles ignored;
    Styles& style = styles ? *styles : ignored;

    if (at[2] == u']') {
        const char16_t tag = at[1];
        if (tag == u'-') {
            // The last colour is never taken off, so surplus "[-]" tags cannot empty the list.
            if (colors && colors->size() > 1)
                colors->pop_back();
        } else if (tag == u'b') {
            style.bold = true;
        } else if (tag == u'i') {
            style.italic = true;
        } else if (tag == u'u') {
            style.underline = true;
        } else if (tag == u's') {
            style.strike = true;
        } else if (tag == u'c') {
            style.ignoreColor = true;
        } else {
            // An unknown letter, as in "[x]", is not a tag and stays in the text.
            return false;
        }
        index += 3;
        return true;
    }
    const int room = length - index;
    if (room >= 4 && at[3] == u']') {
        if (at[1] == u'/') {
            bool* flag = at[2] == u'b'   ? &style.bold
                         : at[2] == u'i' ? &style.italic
                         : at[2] == u'u' ? &style.underline
                         : at[2] == u's' ? &style.strike
                         : at[2] == u'c' ? &style.ignoreColor
                                         : nullptr;
            if (flag) {
                *flag = false;
                index += 4;
                return true;
            }
        }
        // Two digits set the alpha, so "[80]" gives about 0.502. ParseAlpha counts from the '[',
        // so it has to run before `index` moves.
        if (VellumText::IsHex(at[1]) && VellumText::IsHex(at[2])) {
            if (alpha)
                *alpha = VellumText::ParseAlpha(text, index);
            index += 4;
            return true;
        }
        // No longer tag has its ']' there.
        return false;
    }
    // The longer tags part by their first character: '/', 's' and 'u' are no hexadecimal digits.
    const char16_t first = at[1];
    if (first == u's') {
        if (room >= 5 && at[2] == u'u' && (at[3] == u'b' || at[3] == u'p') && at[4] == u']') {
            // 1 stands for a subscript and 2 for a superscript; the closing tags set it back to 0.
            style.sub = at[3] == u'b' ? 1 : 2;
            index += 5;
            return true;
        }
        return false;
    }
    if (first == u'/') {
        if (room >= 6 && at[5] == u']' &&
            ((at[2] == u's' && at[3] == u'u' && (at[4] == u'b' || at[4] == u'p')) ||
             (at[2] == u'u' && at[3] == u'r' && at[4] == u'l'))) {
            // "[/url]" comes this way too and is consumed without changing a style.
            if (at[2] == u's')
                style.sub = 0;
            index += 6;
            return true;
        }
        return false;
    }
    if (first == u'u') {
        if (room >= 5 && at[2] == u'r' && at[3] == u'l' && at[4] == u'=') {
            const std::size_t closing = brackets.From(text, static_cast<std::size_t>(index) + 4);
            // In "[url=a]x" the ']' is at 6 and reading goes on at 7. An address that is never
            // closed swallows the rest of the text.
            index = closing == std::u16string_view::npos ? length : static_cast<int>(closing) + 1;
            return true;
        }
        return false;
    }
    if (room >= 8 && at[7] == u']' && AllHex(text, index + 1, 6)) {
        if (colors) {
            VellumText::Color c = VellumText::ParseColor24(text, index + 1);
            // Six digits carry no alpha, so the colour takes that of the one on top of the list,
            // or 1 when the list is empty.
            c.a = colors->empty() ? 1 : colors->back().a;
            if (premultiply && c.a != 1)
                c = Lerp(VellumText::mInvisible, c, c.a);
            colors->push_back(c);
        }
        index += 8;
        return true;
    }
    if (room >= 10 && at[9] == u']' && AllHex(text, index + 1, 8)) {
        if (colors) {
            // Eight digits bring their own alpha, and the colour below has no say in it.
            VellumText::Color c = VellumText::ParseColor32(text, index + 1);
            if (premultiply && c.a != 1)
                c = Lerp(VellumText::mInvisible, c, c.a);
            colors->push_back(c);
        }
        index += 10;
        return true;
    }
    return false;
}

// Answers how many UTF-16 units after the one at `offset` belong to a script's emotion code. An
// object serves a single text: the first conversion is kept, and later calls do not compare the
// text with it.
int ScriptText::Extra(std::u16string_view text, int offset) {
    // With no script set the text is never converted, which keeps the common case cheap.
    if (!Quill::Script::Detail::g_Slot<VellumText, "ExtraParseEmotion">.IsSet()) [[likely]]
        return 0;
    if (offset < 0 || static_cast<std::size_t>(offset) >= text.size())
        return 0;
    if (!m_Made) {
        // Once for the whole text, however many codes the script is asked about.
        m_Made = true;
        m_Bytes = Quill::ToUtf8(text);
        // Maps each UTF-16 unit to the byte where its character starts. For "aé#1" the entries are
        // 0, 1, 3 and 4, with the end at 5.
        m_Offsets.clear();
        m_Offsets.reserve(text.size() + 1);
        int bytes = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            m_Offsets.push_back(bytes);
            const char16_t unit = text[i];
            if (unit < 0x80) {
                bytes += 1;
            } else if (unit < 0x800) {
                bytes += 2;
            } else if ((unit & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
                // Both halves of a surrogate pair get an entry, pointing at the same first byte;
                // without the second one all later offsets would be out by one.
                m_Offsets.push_back(bytes);
                bytes += 4;
                ++i;
            } else {
                bytes += 3;
            }
        }
        m_Offsets.push_back(bytes);
    }
    const int at = m_Offsets[static_cast<std::size_t>(offset)];
    const int bytes = Vellum::TextScript::ExtraParseEmotion(m_Bytes, at);
    if (bytes <= 0)
        return bytes;
    // The script counts bytes after the '#', so one byte is skipped and the rest is measured again
    // in UTF-16: a single character of three bytes counts as 1.
    const std::string_view code =
        std::string_view(m_Bytes).substr(static_cast<std::size_t>(at)).substr(1, static_cast<std::size_t>(bytes));
    return static_cast<int>(Quill::ToUtf16(code).size());
}

// Answers how many characters follow the '#', or -1 when there is no code. A caller that scans a
// whole text should pass its own `script`; without one, each call starts a new conversion when a
// script is set.
int ParseEmotionCode(std::u16string_view text, int offset, NextOf& parens, ScriptText* script) {
    const int length = static_cast<int>(text.size());
    const int extra = script ? script->Extra(text, offset) : VellumText::ExtraParseEmotion(text, offset);
    if (extra > 0)
        // A count from a script is held to the text.
        return std::min(extra, length - offset - 1);
    if (offset < 0 || offset + 2 > length || text[offset] != u'#')
        return -1;
    // False past the end of the text, so the tests below need no length checks of their own.
    const auto digit = [&](int i, int low, int high) {
        return offset + i < length && text[offset + i] >= low && text[offset + i] <= high;
    };
    // Longest codes first: this takes 110 to 189 and the next test 101 to 109. "#190" and "#100"
    // fit neither, so they read as 19 and 10 with the last 0 left as text.
    if (digit(1, '1', '1') && digit(2, '1', '8') && digit(3, '0', '9'))
        return 3;
    if (digit(1, '1', '1') && digit(2, '0', '0') && digit(3, '1', '9'))
        return 3;
    if (digit(1, '1', '9') && digit(2, '0', '9'))
        return 2;
    if (digit(1, '0', '9'))
        return 1;
    if (offset + 5 <= length && text[offset + 1] == u'I' && text[offset + 2] == u'(') {
        const std::size_t closing = parens.From(text, static_cast<std::size_t>(offset));
        // The count includes the closing parenthesis: "#I(ab)" gives 5. Without one there is no
        // code.
        return closing == std::u16string_view::npos ? -1 : static_cast<int>(closing) - offset;
    }
    return -1;
}

} // namespace Detail

// Only steps over the tag; its colour or style is dropped.
bool VellumText::ParseSymbol(std::u16string_view text, int& index) {
    NextOf brackets(u']');
    return ParseMarkup(text, index, brackets, nullptr, false, nullptr, nullptr);
}

bool VellumText::ParseSymbol(std::u16string_view text, int& index, std::vector<Color>* colors, bool premultiply,
                             int& sub, bool& bold, bool& italic, bool& underline, bool& strike, bool& ignoreColor) {
    NextOf brackets(u']');
    // Starts from the caller's styles, because a tag changes only one of them. They are listed in
    // the order of the struct's fields.
    Styles styles{sub, bold, italic, underline, strike, ignoreColor};
    if (!ParseMarkup(text, index, brackets, colors, premultiply, &styles, nullptr))
        return false;
    sub = styles.sub;
    bold = styles.bold;
    italic = styles.italic;
    underline = styles.underline;
    strike = styles.strike;
    ignoreColor = styles.ignoreColor;
    return true;
}

// No text stays no text, which differs from an empty one.
std::optional<std::u16string> VellumText::StripSymbols(std::optional<std::u16string_view> text) {
    if (!text)
        return std::nullopt;
    std::u16string out;
    StripInto(*text, out);
    return out;
}

// Copies the runs between tags. `out` is cleared first, so `text` must not be a view of it.
void Vellum::Detail::StripInto(std::u16string_view text, std::u16string& out) {
    out.clear();
    out.reserve(text.size());
    NextOf brackets(u']');
    // The start of the run not yet copied. In "a[b]c[x]" it moves from 0 to 4 after the first tag
    // and stays there at "[x]", which is no tag; the result is "ac[x]".
    std::size_t kept = 0;
    for (std::size_t at = text.find(u'['); at != std::u16string_view::npos; at = text.find(u'[', at)) {
        int index = static_cast<int>(at);
        if (ParseMarkup(text, index, brackets, nullptr, false, nullptr, nullptr)) {
            out.append(text.substr(kept, at - kept));
            kept = at = static_cast<std::size_t>(index);
        } else {
            ++at;
        }
    }
    out.append(text.substr(kept));
}

bool VellumText::IsHex(int ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// `index` is the place of the '[', whereas the colour functions below take the place of the first
// digit.
float VellumText::ParseAlpha(std::u16string_view text, int index) {
    return std::clamp(ChannelAt(text, index + 1), 0.0F, 1.0F);
}

VellumText::Color VellumText::ParseColor24(std::u16string_view text, int offset) {
    return {ChannelAt(text, offset), ChannelAt(text, offset + 2), ChannelAt(text, offset + 4), 1};
}

VellumText::Color VellumText::ParseColor32(std::u16string_view text, int offset) {
    return {ChannelAt(text, offset), ChannelAt(text, offset + 2), ChannelAt(text, offset + 4),
            ChannelAt(text, offset + 6)};
}

// Gives bare digits without brackets, and drops the alpha.
std::string VellumText::EncodeColor24(Color c) {
    std::string out;
    for (const float channel : {c.r, c.g, c.b})
        AppendHex(out, channel);
    return out;
}

// The alpha comes last, where ParseColor32 reads it.
std::string VellumText::EncodeColor32(Color c) {
    std::string out;
    for (const float channel : {c.r, c.g, c.b, c.a})
        AppendHex(out, channel);
    return out;
}

std::string VellumText::EncodeAlpha(float a) {
    std::string out;
    AppendHex(out, a);
    return out;
}

// Red around "hi" gives "[c][FF0000]hi[-][/c]". The closing tags undo the opening ones in reverse
// order, so the text after them has its former colour again; the alpha of `c` is not written.
std::u16string VellumText::EncodeColor(std::u16string_view text, Color c) {
    std::u16string out = u"[c][" + Quill::ToUtf16(EncodeColor24(c)) + u"]";
    out += text;
    out += u"[-][/c]";
    return out;
}

int VellumText::ParseEmotion(std::u16string_view text, int offset) {
    NextOf parens(u')');
    return ParseEmotionCode(text, offset, parens);
}

// The ScriptText lives for this call alone, so with a script set the whole text is converted each
// time.
int VellumText::ExtraParseEmotion(std::u16string_view text, int offset) {
    ScriptText script;
    return script.Extra(text, offset);
}

} // namespace Vellum
