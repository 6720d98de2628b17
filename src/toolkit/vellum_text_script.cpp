/*
 * Translates script calls into calls on VellumText, labels, fonts and input fields, which count in
 * UTF-16 units where scripts count in UTF-8 bytes. A text is converted to UTF-16 on the way in and
 * `ToUnits` turns a byte offset into a unit offset; on the way out `ByteOffsets` builds a table
 * that `ToBytes` and `IndicesToBytes` read. An offset means something only with the text it was
 * counted in, so both directions must use the same one. Nothing is cached here: a script stepping
 * through a long text offset by offset converts it again at each step.
 */
#include "toolkit/vellum_text_script.h"

#include "base/text.h"
#include "script/hotfix.h"
#include "toolkit/input.h"
#include "toolkit/label.h"

#include <algorithm>

namespace Vellum::TextScript {
namespace {

// The UTF-16 offset of a byte offset, and back, for the text a script gave.
int ToUnits(std::string_view text, int bytes) {
    // A negative offset becomes 0. Unclamped, -1 would turn into a huge count in the cast, and
    // `substr` would then take the whole text.
    bytes = std::clamp(bytes, 0, static_cast<int>(text.size()));
    // The prefix is converted and its units counted, so no table is needed for a single offset. In
    // "aé😀b", byte 7 follows 1 + 2 + 4 bytes, which are 1 + 1 + 2 units, and gives 4. The offset
    // should fall between characters, since the cut is made at that very byte.
    return static_cast<int>(Quill::ToUtf16(text.substr(0, static_cast<std::size_t>(bytes))).size());
}

// Byte offsets of every UTF-16 offset of `text`, the end included.
std::vector<int> ByteOffsets(std::u16string_view text) {
    // One entry for each unit and one for the end, so the table is never empty. "aé😀b" has five
    // units and gives 0, 1, 3, 3, 7, 8.
    std::vector<int> offsets;
    offsets.reserve(text.size() + 1);
    int bytes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        offsets.push_back(bytes);
        const char16_t unit = text[i];
        // These are the UTF-8 lengths by code point range. A surrogate pair takes four bytes for
        // two units; its second unit gets the offset of the first, so an index inside the pair
        // leads back to the start of the character and never into its bytes. The extra `++i` skips
        // that second unit. A high surrogate that ends the text counts as three bytes.
        if (unit < 0x80)
            bytes += 1;
        else if (unit < 0x800)
            bytes += 2;
        else if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size())
            bytes += 4, offsets.push_back(bytes - 4), ++i;
        else
            bytes += 3;
    }
    // The end is a valid position for a caret or for the offset after a tag, so it needs an entry
    // too.
    offsets.push_back(bytes);
    return offsets;
}

// Indices outside the table are pulled to its ends: a negative one gives 0, one past the end gives
// the byte length. A caller for whom a negative index has a meaning of its own must test for it
// first.
int ToBytes(const std::vector<int>& offsets, int units) {
    return offsets[static_cast<std::size_t>(std::clamp(units, 0, static_cast<int>(offsets.size()) - 1))];
}

// Converts in place with one table for the whole list, instead of a prefix conversion per index.
// Every entry is taken for a unit index, so a list that already holds byte offsets must not go
// through here again.
void IndicesToBytes(std::u16string_view text, std::vector<int>& indices) {
    const std::vector<int> offsets = ByteOffsets(text);
    for (int& index : indices)
        index = ToBytes(offsets, index);
}

} // namespace

// The slot is named after `VellumText`, not after this namespace. The 0 is what callers get when
// no replacement answers.
int ExtraParseEmotion(std::string_view text, int offset) {
    HOTFIX_AS(int, VellumText, "ExtraParseEmotion", text, offset);
    return 0;
}

void Prepare(std::string_view text) {
    VellumText::Prepare(Quill::ToUtf16(text));
}

// `textLength` counts bytes from the start of the text just as `index` does, so both are converted
// the same way. The symbol is copied out, so the script holds no pointer into the font.
std::optional<BitmapFont::Symbol> GetSymbol(std::string_view text, int index, int textLength) {
    const std::u16string units = Quill::ToUtf16(text);
    const auto* symbol = VellumText::GetSymbol(units, ToUnits(text, index), ToUnits(text, textLength));
    return symbol ? std::optional(*symbol) : std::nullopt;
}

std::optional<VellumText::GlyphInfo> GetGlyph(int ch, int prev) {
    const auto* glyph = VellumText::GetGlyph(ch, prev);
    return glyph ? std::optional(*glyph) : std::nullopt;
}

// The parser moves `at` past what it read. In "é[b]x", byte 2 is unit 1; if `at` ends on unit 4,
// the script gets byte 5. Without a match the script's own `index` comes back, not a clamped or
// converted one.
std::tuple<bool, int> ParseSymbol(std::string_view text, int index) {
    const std::u16string units = Quill::ToUtf16(text);
    int at = ToUnits(text, index);
    if (!VellumText::ParseSymbol(units, at))
        return {false, index};
    return {true, ToBytes(ByteOffsets(units), at)};
}

// The style arguments are copies: the parser works on them and the tuple carries them back, so a
// script has to pass them in again for the next tag. `colors` is the caller's own list and is
// handed on by address.
std::tuple<bool, int, int, bool, bool, bool, bool, bool>
ParseSymbolStyled(std::string_view text, int index, std::vector<Color>& colors, bool premultiply, int sub, bool bold,
                  bool italic, bool underline, bool strike, bool ignoreColor) {
    const std::u16string units = Quill::ToUtf16(text);
    int at = ToUnits(text, index);
    const bool found =
        VellumText::ParseSymbol(units, at, &colors, premultiply, sub, bold, italic, underline, strike, ignoreColor);
    // Read after the parse has finished, so that the tuple holds the styles as the parser left
    // them.
    return {found, found ? ToBytes(ByteOffsets(units), at) : index, sub, bold, italic, underline, strike, ignoreColor};
}

// Here nil stays nil instead of counting as an empty text. The dereference relies on the layout
// giving a text back for any text it is given.
std::optional<std::string> StripSymbols(std::optional<std::string_view> text) {
    if (!text)
        return std::nullopt;
    return Quill::ToUtf8(*VellumText::StripSymbols(Quill::ToUtf16(*text)));
}

// Only the offset going in needs converting, as the result is no position in the text. The two
// colour parsers below work the same way.
float ParseAlpha(std::string_view text, int index) {
    return VellumText::ParseAlpha(Quill::ToUtf16(text), ToUnits(text, index));
}

Color ParseColor24(std::string_view text, int offset) {
    return VellumText::ParseColor24(Quill::ToUtf16(text), ToUnits(text, offset));
}

Color ParseColor32(std::string_view text, int offset) {
    return VellumText::ParseColor32(Quill::ToUtf16(text), ToUnits(text, offset));
}

std::string EncodeColorText(std::string_view text, Color c) {
    return Quill::ToUtf8(VellumText::EncodeColor(Quill::ToUtf16(text), c));
}

int ParseEmotion(std::string_view text, int offset) {
    const std::u16string units = Quill::ToUtf16(text);
    const int at = ToUnits(text, offset);
    const int length = VellumText::ParseEmotion(units, at);
    // Zero and negative answers are not lengths, so they pass through unconverted.
    if (length <= 0)
        return length;
    const std::vector<int> offsets = ByteOffsets(units);
    // A length has no fixed ratio to bytes, so it is the distance between two converted positions.
    // If "#(中)" after one "é" is taken as a code of 4 units, it runs from unit 1 to unit 5, bytes
    // 2 to 8, and the answer is 6.
    return ToBytes(offsets, at + length) - ToBytes(offsets, at);
}

// The layout edits the UTF-16 copy in place, and the result carries the change; the caller's own
// string stays as it was. `ReplaceSpaceWithNewline` does the same.
std::string EndLine(std::string buffer) {
    std::u16string units = Quill::ToUtf16(buffer);
    VellumText::EndLine(units);
    return Quill::ToUtf8(units);
}

std::string ReplaceSpaceWithNewline(std::string buffer) {
    std::u16string units = Quill::ToUtf16(buffer);
    VellumText::ReplaceSpaceWithNewline(units);
    return Quill::ToUtf8(units);
}

Vector2 CalculatePrintedSize(std::optional<std::string_view> text) {
    return VellumText::CalculatePrintedSize(Quill::ToUtf16(text.value_or("")));
}

int CalculateOffsetToFit(std::string_view text) {
    return VellumText::CalculateOffsetToFit(Quill::ToUtf16(text));
}

std::string GetEndOfLineThatFits(std::string_view text) {
    return Quill::ToUtf8(VellumText::GetEndOfLineThatFits(Quill::ToUtf16(text)));
}

bool WrapText(std::optional<std::string_view> text, std::string& finalText, bool wrapLineColors) {
    // Two neighbouring flags of the same type: the `false` is `keepCharCount`, and swapping them
    // would still compile.
    return WrapTextKeeping(text, finalText, false, wrapLineColors);
}

bool WrapTextKeeping(std::optional<std::string_view> text, std::string& finalText, bool keepCharCount,
                     bool wrapLineColors) {
    std::u16string wrapped;
    const bool fits = VellumText::WrapText(Quill::ToUtf16(text.value_or("")), wrapped, keepCharCount, wrapLineColors);
    // Assigned after the layout has returned, so `text` may be a view of `finalText` itself. It is
    // assigned when the text does not fit as well.
    finalText = Quill::ToUtf8(wrapped);
    return fits;
}

bool WrapText_WithNoEmotion(std::optional<std::string_view> text, std::string& finalText, bool keepCharCount,
                            bool wrapLineColors) {
    std::u16string wrapped;
    const bool fits =
        VellumText::WrapText_WithNoEmotion(Quill::ToUtf16(text.value_or("")), wrapped, keepCharCount, wrapLineColors);
    finalText = Quill::ToUtf8(wrapped);
    return fits;
}

std::tuple<bool, std::string, std::vector<EmotionInfo>> WrapText_WithEmotion(std::optional<std::string_view> text,
                                                                             bool keepCharCount, bool wrapLineColors,
                                                                             std::vector<EmotionInfo> emotionInfoList) {
    std::u16string wrapped;
    const bool fits = VellumText::WrapText_WithEmotion(Quill::ToUtf16(text.value_or("")), wrapped, keepCharCount,
                                                       wrapLineColors, emotionInfoList);
    // A parameter named inside a braced list is not moved by itself; without `std::move` the
    // records would be copied.
    return {fits, Quill::ToUtf8(wrapped), std::move(emotionInfoList)};
}

// The list is taken by value, changed in place and returned by name, which moves it. There is no
// text here to count in, so `indexOffset` goes through as it came.
std::vector<Vector3> Align(std::vector<Vector3> verts, int indexOffset, float printedWidth, int elements) {
    VellumText::Align(verts, indexOffset, printedWidth, elements);
    return verts;
}

void Print(std::optional<std::string_view> text, std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
           std::vector<VellumText::Color32>& cols) {
    VellumText::Print(Quill::ToUtf16(text.value_or("")), verts, &uvs, &cols);
}

void PrintExactCharacterPositions(std::string_view text, std::vector<Vector3>& verts, std::vector<int>& indices) {
    const std::u16string units = Quill::ToUtf16(text);
    VellumText::PrintExactCharacterPositions(units, verts, indices);
    // The table has to come from the same `units` that the layout counted in. For "é!", index 1
    // becomes byte 2.
    IndicesToBytes(units, indices);
}

void PrintApproximateCharacterPositions(std::string_view text, std::vector<Vector3>& verts, std::vector<int>& indices) {
    const std::u16string units = Quill::ToUtf16(text);
    VellumText::PrintApproximateCharacterPositions(units, verts, indices);
    IndicesToBytes(units, indices);
}

namespace {

using Positions = void (*)(std::u16string_view, std::vector<Vector3>&, std::vector<int>&);

// The shared body of the four variants below, which differ only in the layout function. `print`
// must match `Positions` exactly: a function with one more parameter does not convert, even if
// that parameter has a default.
void PrintPositions(Positions print, std::string_view text, std::vector<Vector3>& verts, std::vector<int>& indices) {
    const std::u16string units = Quill::ToUtf16(text);
    print(units, verts, indices);
    IndicesToBytes(units, indices);
}

} // namespace

void PrintExactCharacterPositions_WithNoEmotion(std::string_view text, std::vector<Vector3>& verts,
                                                std::vector<int>& indices) {
    PrintPositions(&VellumText::PrintExactCharacterPositions_WithNoEmotion, text, verts, indices);
}

void PrintExactCharacterPositions_WithEmotion(std::string_view text, std::vector<Vector3>& verts,
                                              std::vector<int>& indices) {
    PrintPositions(&VellumText::PrintExactCharacterPositions_WithEmotion, text, verts, indices);
}

void PrintApproximateCharacterPositions_WithNoEmotion(std::string_view text, std::vector<Vector3>& verts,
                                                      std::vector<int>& indices) {
    PrintPositions(&VellumText::PrintApproximateCharacterPositions_WithNoEmotion, text, verts, indices);
}

void PrintApproximateCharacterPositions_WithEmotion(std::string_view text, std::vector<Vector3>& verts,
                                                    std::vector<int>& indices) {
    PrintPositions(&VellumText::PrintApproximateCharacterPositions_WithEmotion, text, verts, indices);
}

// The layout moves the vertices in the copy taken here, so a script must use the returned list.
// This holds for the two variants that follow too.
std::vector<Vector3> AlignFontWithEmotion(ToolkitLabel* label, int indexOffset, std::vector<Vector3> verts,
                                          int emotionNewLineIndex, int emotionIndex, float maxY) {
    VellumText::AlignFontWithEmotion(label, indexOffset, verts, emotionNewLineIndex, emotionIndex, maxY);
    return verts;
}

std::vector<Vector3> AlignFontWithEmotion_CharacterIndex(ToolkitLabel* label, int indexOffset,
                                                         std::vector<Vector3> verts, int emotionNewLineIndex,
                                                         int emotionIndex, float maxY) {
    VellumText::AlignFontWithEmotion_CharacterIndex(label, indexOffset, verts, emotionNewLineIndex, emotionIndex, maxY);
    return verts;
}

std::vector<Vector3> AlignFontWithEmotion_ApproximateCharacterIndex(ToolkitLabel* label, int indexOffset,
                                                                    std::vector<Vector3> verts, int emotionNewLineIndex,
                                                                    int emotionIndex, float maxY) {
    VellumText::AlignFontWithEmotion_ApproximateCharacterIndex(label, indexOffset, verts, emotionNewLineIndex,
                                                               emotionIndex, maxY);
    return verts;
}

std::optional<BitmapFont::Glyph> GetFontGlyph(BitmapFont& font, int character) {
    // Without the test, a negative number would become a very large `char32_t` and be looked up as
    // a character.
    const auto* glyph = character >= 0 ? font.GetGlyph(static_cast<char32_t>(character)) : nullptr;
    return glyph ? std::optional(*glyph) : std::nullopt;
}

std::optional<BitmapFont::Symbol> MatchSymbol(BitmapFont& font, std::string_view text, int index) {
    const std::u16string units = Quill::ToUtf16(text);
    // `ToUnits` never answers below 0, so the cast cannot wrap: an index of -1 looks at the start
    // of the text.
    const auto* symbol = font.MatchSymbol(units, static_cast<std::size_t>(ToUnits(text, index)));
    return symbol ? std::optional(*symbol) : std::nullopt;
}

// Unlike the look-ups above, this hands out pointers, so a script works on the fonts themselves
// and not on copies.
std::tuple<BitmapFont*, Plinth::Font*> Resolve(BitmapFont& font) {
    const BitmapFont::Source source = font.Resolve();
    return {source.bitmap, source.dynamic};
}

// Both ends are converted separately and keep the order they came in; a reversed selection reaches
// the layout reversed.
void PrintCaretAndSelection(std::string_view text, int start, int end, std::vector<Vector3>& caret,
                            std::vector<Vector3>& highlight) {
    VellumText::PrintCaretAndSelection(Quill::ToUtf16(text), ToUnits(text, start), ToUnits(text, end), &caret,
                                       &highlight);
}

int LabelCharacterIndexAtPosition(ToolkitLabel& label, Vector3 worldPosition, bool precise) {
    const int index = label.GetCharacterIndexAtPosition(worldPosition, precise);
    // Fetched after the look-up, so the table is built from the text as that call left it.
    const std::string& processed = label.ProcessedText();
    // A negative answer is kept, since `ToBytes` would turn it into 0, the first character.
    return index < 0 ? index : ToBytes(ByteOffsets(Quill::ToUtf16(processed)), index);
}

std::optional<std::string> LabelUrlAtCharacterIndex(ToolkitLabel& label, int index) {
    // This choice has to agree with the one that the label makes for its link look-up, or the
    // index would be counted in a different text. A label with emoticons enabled still uses its
    // raw text when both static switches are off.
    const bool processed =
        (label.EnableEmotion() && ToolkitLabel::s_UseEnableEmotion) || ToolkitLabel::s_UseProcessedText;
    const std::string& text = processed ? label.ProcessedText() : label.Text();
    // A negative index stays negative; `ToUnits` would make it 0 and ask for a link on the first
    // character.
    return label.GetUrlAtCharacterIndex(index < 0 ? index : ToUnits(text, index));
}

void LabelExactCharacterPositions(ToolkitLabel& label, std::vector<Vector3>& verts, std::vector<int>& indices) {
    label.PrintExactCharacterPositions(verts, indices);
    // The processed text is read after the print, for the same reason as in
    // `LabelCharacterIndexAtPosition`.
    IndicesToBytes(Quill::ToUtf16(label.ProcessedText()), indices);
}

void LabelCaretAndSelection(ToolkitLabel& label, int start, int end, std::vector<Vector3>& caret,
                            std::vector<Vector3>& highlight) {
    const std::string& text = label.ProcessedText();
    // Unlike the link look-up, negative offsets are not kept here: -1 becomes 0, the start of the
    // text.
    label.PrintCaretAndSelection(ToUnits(text, start), ToUnits(text, end), &caret, &highlight);
}

// With the value "né" and the caret at its end, unit 2 becomes byte 3.
int InputCursorPosition(const ToolkitInput& input) {
    return ToBytes(ByteOffsets(Quill::ToUtf16(input.Value())), input.CaretPosition());
}

void SetInputCursorPosition(ToolkitInput& input, int position) {
    // A position past the end puts the caret at the end: 99 in "né" gives unit 2.
    input.SetCaretPosition(ToUnits(input.Value(), position));
}

// Start and end are read by separate calls, each against the value of that moment, so a script
// should not change the value between them.
int InputSelectionStart(const ToolkitInput& input) {
    return ToBytes(ByteOffsets(Quill::ToUtf16(input.Value())), input.SelectionStart());
}

int InputSelectionEnd(const ToolkitInput& input) {
    return ToBytes(ByteOffsets(Quill::ToUtf16(input.Value())), input.SelectionEnd());
}

void SetInputSelection(ToolkitInput& input, int start, int end) {
    // Both offsets are converted before the field changes, and are set in one call.
    input.SetSelection(ToUnits(input.Value(), start), ToUnits(input.Value(), end));
}

} // namespace Vellum::TextScript
