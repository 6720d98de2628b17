/*
 * Builds the emoticon records the layout reads, picks colours for amounts and toggles, and answers
 * what lies at a point of the label. A lookup by position brings the layout up to date, takes the
 * character boxes from it, turns the world point into the label's space and finds an index into
 * the processed text. Words and links are then cut out around that index. Sizes and ids of
 * pictures come from callbacks that others fill, with zero or nothing returned while they are
 * unset.
 */
#include "base/pattern.h"
#include "engine/log.h"
#include "script/hotfix.h"
#include "toolkit/label.h"
#include "toolkit/toggle.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// The label's emoticon records, money colours, wrapping, character positions, links and toggle colour.

namespace Vellum {
namespace {

// 0xff7800 gives red 1, green 120 / 255 or about 0.47, and blue 0, at full alpha.
Plinth::Color FromRgb(std::uint32_t rgb) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, 1};
}

struct MoneyColor {
    std::uint64_t from;
    std::uint32_t rgb;
};

// From the largest amount down.
constexpr MoneyColor MONEY_COLORS[] = {
    {1000000000, 0xff7800}, {100000000, 0x00ff00}, {10000000, 0xff0000},
    {1000000, 0x66ccff},    {100000, 0xff66ff},    {10000, 0x66cc99},
};

// Compiled at the first call and shared after that. A compile that throws is tried again at the
// next call, so the caller has to be ready for the exception.
const Quill::Pattern& EmotionPattern() {
    static const Quill::Pattern pattern(ToolkitLabel::EMOTION_PATTERN);
    return pattern;
}

Vector2 RoundedUp(Vector2 size, float scale) {
    return {std::ceil(size.x * scale), std::ceil(size.y * scale)};
}

void Shift(Vector3& point, Vector2 by) {
    point.x += by.x;
    point.y += by.y;
}

// Square brackets are not separators, so markup attached to a word is picked up with it.
bool IsWordSeparator(char16_t c) {
    return c == u' ' || c == u'\n' || c == u'\t' || c == u',' || c == u'.' || c == u';' || c == u':';
}

} // namespace

void ToolkitLabel::SetEnableEmotion(bool enable) {
    if (enable == enableEmotion)
        return;
    shouldProcessEmotion = true;
    enableEmotion = enable;
}

void ToolkitLabel::SetEmotionInfoList(std::vector<EmotionInfo> list) {
    emotionInfoList = std::move(list);
    MarkAsChanged();
}

// Makes one record a code, in text order. `#105` gives id 105; `#100` gives id 10 and leaves a 0
// as text, because the pattern has no 100. `#I(gold,3)` looks up `gold`, the part before the
// comma. Numbered pictures are scaled, so at 1.5 a width of 33 becomes 49.5 and then 50; icons
// keep their size, rounded up.
void ToolkitLabel::ProcessEmotion(std::u16string_view text) {
    if (!enableEmotion || !shouldProcessEmotion)
        return;
    const std::string utf8 = Quill::ToUtf8(text);
    std::vector<Quill::PatternMatch> matches;
    try {
        matches = EmotionPattern().SearchAll(utf8);
    } catch (const Quill::PatternError& error) {
        // Without records the layout shows the codes as plain text.
        Plinth::Log::Warning(error.what());
    }
    emotionInfoList.clear();
    for (const Quill::PatternMatch& match : matches) {
        EmotionInfo info;
        const std::string_view code = match[1];
        if (!code.starts_with('I')) {
            info.imgIndex = code;
            info.size = RoundedUp(GetEmotionSize(info.imgIndex), s_EmotionScale);
        } else {
            const std::string_view name = Quill::Split(match[2], ',').front();
            info.imgIndex = std::to_string(GetIconId(std::string(name)));
            info.size = RoundedUp(GetEmotionSize(info.imgIndex), 1);
        }
        // Added even when the picture has no size, so that the records stay in step with the
        // codes.
        emotionInfoList.push_back(std::move(info));
    }
}

int ToolkitLabel::GetIconId(const std::string& name) {
    HOTFIX(ToolkitLabel, GetIconId, name);
    return iconIdSource ? iconIdSource(name) : 0;
}

Vector2 ToolkitLabel::GetEmotionSize(const std::string& id) {
    HOTFIX(ToolkitLabel, GetEmotionSize, id);
    const Vector2 size = emotionSizeSource ? emotionSizeSource(id) : Vector2{};
    if (size == Vector2{}) {
        const std::string message = "表情资源为空:" + id;
        if (warningSink)
            warningSink(message);
        else
            Plinth::Log::Warning(message);
    }
    return size;
}

std::optional<std::vector<std::string>> ToolkitLabel::GetEmotionSprites(const std::string& id) {
    HOTFIX(ToolkitLabel, GetEmotionSprites, id);
    return emotionSpritesSource ? emotionSpritesSource(id) : std::nullopt;
}

void ToolkitLabel::ApplyMoneyColorStyle(const std::string& text) {
    HOTFIX(ToolkitLabel, ApplyMoneyColorStyle, text);
    // A sign, a comma or other text leaves the colour as it is, and so does a number beyond 64
    // bits.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    std::uint64_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return;
    const Plinth::Color money = GetMoneyColor(value);
    const Plinth::Color shown = Color();
    if (money.r != shown.r || money.g != shown.g || money.b != shown.b)
        SetColor(money);
}

// The first step reached is the highest, because the table runs down: 250000 passes over 1000000
// and stops at 100000, which is 0xff66ff. Below 10000 it is white.
Plinth::Color ToolkitLabel::GetMoneyColor(std::uint64_t value) {
    for (const MoneyColor& step : MONEY_COLORS) {
        if (value >= step.from)
            return FromRgb(step.rgb);
    }
    return FromRgb(0xffffff);
}

// Uses the label's width and the font size its last layout settled on. `final` is written whether
// or not the text fitted.
bool ToolkitLabel::Wrap(const std::string& text, std::string& final, int height) {
    HOTFIX(ToolkitLabel, Wrap, text, Quill::Script::Out(final), height);
    TextSettings settings = LayoutSettings();
    settings.rectHeight = settings.regionHeight = height;
    std::u16string wrapped;
    const bool fits = VellumText::WrapText(settings, Quill::ToUtf16(text), wrapped, false, false);
    final = Quill::ToUtf8(wrapped);
    return fits;
}

void ToolkitLabel::PrintExactCharacterPositions(std::vector<Vector3>& verts, std::vector<int>& indices) {
    ProcessIfNeeded();
    // Points already in the list are the caller's; just those added after them are moved.
    const std::size_t first = verts.size();
    VellumText::PrintExactCharacterPositions(LayoutSettings(), m_Processed16, verts, indices);
    const Vector2 offset = LayoutOffset();
    for (std::size_t i = first; i < verts.size(); ++i)
        Shift(verts[i], offset);
}

void ToolkitLabel::PrintCaretAndSelection(int start, int end, std::vector<Vector3>* caret,
                                          std::vector<Vector3>* highlight) {
    ProcessIfNeeded();
    const std::size_t firstCaret = caret ? caret->size() : 0;
    const std::size_t firstHighlight = highlight ? highlight->size() : 0;
    VellumText::PrintCaretAndSelection(LayoutSettings(), m_Processed16, start, end, caret, highlight);
    const Vector2 offset = LayoutOffset();
    for (std::size_t i = firstCaret; caret && i < caret->size(); ++i)
        Shift((*caret)[i], offset);
    for (std::size_t i = firstHighlight; highlight && i < highlight->size(); ++i)
        Shift((*highlight)[i], offset);
}

// The boxes already carry the label's offset, so the local point is compared as it is.
std::optional<int> ToolkitLabel::ExactIndexAt(Vector3 worldPosition) {
    std::vector<Vector3> verts;
    std::vector<int> indices;
    PrintExactCharacterPositions(verts, indices);
    const Vector3 local = Owner().InverseTransformPoint(worldPosition);
    return VellumText::FindExactCharacterIndex(verts, indices, {local.x, local.y});
}

int ToolkitLabel::GetCharacterIndexAtPosition(Vector3 worldPosition, bool precise) {
    HOTFIX(ToolkitLabel, GetCharacterIndexAtPosition, worldPosition, precise);
    if (precise)
        return ExactIndexAt(worldPosition).value_or(-1);
    ProcessIfNeeded();
    std::vector<Vector3> verts;
    std::vector<int> indices;
    VellumText::PrintApproximateCharacterPositions(LayoutSettings(), m_Processed16, verts, indices);
    const Vector2 offset = LayoutOffset();
    const Vector3 local = Owner().InverseTransformPoint(worldPosition);
    // Here the point is moved back by the offset instead of the positions forward, which compares
    // the same.
    return VellumText::GetApproximateCharacterIndex(verts, indices, {local.x - offset.x, local.y - offset.y});
}

std::optional<std::string> ToolkitLabel::GetWordAtPosition(Vector3 worldPosition) {
    HOTFIX(ToolkitLabel, GetWordAtPosition, worldPosition);
    const std::optional<int> index = ExactIndexAt(worldPosition);
    if (!index || *index >= static_cast<int>(m_Processed16.size()))
        return std::nullopt;
    const std::u16string_view text = m_Processed16;
    // Grows both ways to the nearest separators, the wrap's line feeds included. In "red, blue"
    // index 3, the comma, still gives "red"; index 4 has a separator on both sides of the start,
    // so the word is empty and nothing is returned.
    std::size_t start = static_cast<std::size_t>(*index);
    std::size_t end = start;
    while (start > 0 && !IsWordSeparator(text[start - 1]))
        --start;
    while (end < text.size() && !IsWordSeparator(text[end]))
        ++end;
    std::u16string word(text.substr(start, end - start));
    if (m_SupportEncoding)
        word = VellumText::StripSymbols(word).value_or(u"");
    if (word.empty())
        return std::nullopt;
    return Quill::ToUtf8(word);
}

std::optional<std::string> ToolkitLabel::GetUrlAtPosition(Vector3 worldPosition) {
    HOTFIX(ToolkitLabel, GetUrlAtPosition, worldPosition);
    // Blank space holds no link, even before a text that starts with one.
    const std::optional<int> index = ExactIndexAt(worldPosition);
    return index ? GetUrlAtCharacterIndex(*index) : std::nullopt;
}

std::optional<std::string> ToolkitLabel::GetUrlAtCharacterIndex(int index) {
    HOTFIX(ToolkitLabel, GetUrlAtCharacterIndex, index);
    // `index` has to count in the text chosen here: the wrapped one, or the text as it was set.
    const bool processed = (enableEmotion && s_UseEnableEmotion) || s_UseProcessedText;
    if (processed)
        ProcessIfNeeded();
    const std::u16string_view text = processed ? m_Processed16 : m_Text16;
    // The last six units, the length of `[/url]`, hold no link text. The size is made signed
    // first, so a text shorter than six gives a negative limit and refuses each index.
    if (index < 0 || index >= static_cast<int>(text.size()) - 6)
        return std::nullopt;
    // Takes the nearest opening tag at or before the index. In `[url=a]go[/url]` index 8 finds the
    // tag at 0 and its bracket at 6, so the result is the one unit from 5, "a".
    const std::size_t start = text.rfind(u"[url=", static_cast<std::size_t>(index));
    if (start == std::u16string_view::npos)
        return std::nullopt;
    const std::size_t close = text.find(u']', start + 5);
    if (close == std::u16string_view::npos)
        return std::nullopt;
    // A link without a closing tag runs to the end of the text.
    const std::size_t end = text.find(u"[/url]", close);
    if (end != std::u16string_view::npos && static_cast<std::size_t>(index) > end)
        return std::nullopt;
    return Quill::ToUtf8(text.substr(start + 5, close - start - 5));
}

void ToolkitLabel::SetToggleColor(Plinth::Color color) {
    if (color != m_ToggleColor)
        m_ToggleColor = color;
}

// A null target, or one without a toggle, leaves the colour as it is.
void ToolkitLabel::ChangeToggleColor(Plinth::SceneObject* target) {
    HOTFIX(ToolkitLabel, ChangeToggleColor, target);
    const ToolkitToggle* toggle = target ? target->GetComponent<ToolkitToggle>() : nullptr;
    if (toggle)
        SetColor(toggle->Value() ? m_ToggleColor : orgColor);
}

} // namespace Vellum
