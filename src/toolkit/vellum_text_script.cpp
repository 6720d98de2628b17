#include "toolkit/vellum_text_script.h"

#include "base/text.h"
#include "script/hotfix.h"

#include <algorithm>

namespace Vellum::TextScript {
namespace {

// The UTF-16 offset of a byte offset, and back, for the text a script gave.
int ToUnits(std::string_view text, int bytes) {
    bytes = std::clamp(bytes, 0, static_cast<int>(text.size()));
    return static_cast<int>(Quill::ToUtf16(text.substr(0, static_cast<std::size_t>(bytes))).size());
}

// Byte offsets of every UTF-16 offset of `text`, the end included.
std::vector<int> ByteOffsets(std::u16string_view text) {
    std::vector<int> offsets;
    offsets.reserve(text.size() + 1);
    int bytes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        offsets.push_back(bytes);
        const char16_t unit = text[i];
        if (unit < 0x80)
            bytes += 1;
        else if (unit < 0x800)
            bytes += 2;
        else if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size())
            bytes += 4, offsets.push_back(bytes - 4), ++i;
        else
            bytes += 3;
    }
    offsets.push_back(bytes);
    return offsets;
}

int ToBytes(const std::vector<int>& offsets, int units) {
    return offsets[static_cast<std::size_t>(std::clamp(units, 0, static_cast<int>(offsets.size()) - 1))];
}

void IndicesToBytes(std::u16string_view text, std::vector<int>& indices) {
    const std::vector<int> offsets = ByteOffsets(text);
    for (int& index : indices)
        index = ToBytes(offsets, index);
}

} // namespace

int ExtraParseEmotion(std::string_view text, int offset) {
    HOTFIX_AS(int, VellumText, "ExtraParseEmotion", text, offset);
    return 0;
}

void Prepare(std::string_view text) {
    VellumText::Prepare(Quill::ToUtf16(text));
}

std::optional<BitmapFont::Symbol> GetSymbol(std::string_view text, int index, int textLength) {
    const std::u16string units = Quill::ToUtf16(text);
    const auto* symbol = VellumText::GetSymbol(units, ToUnits(text, index), ToUnits(text, textLength));
    return symbol ? std::optional(*symbol) : std::nullopt;
}

std::optional<VellumText::GlyphInfo> GetGlyph(int ch, int prev) {
    const auto* glyph = VellumText::GetGlyph(ch, prev);
    return glyph ? std::optional(*glyph) : std::nullopt;
}

std::tuple<bool, int> ParseSymbol(std::string_view text, int index) {
    const std::u16string units = Quill::ToUtf16(text);
    int at = ToUnits(text, index);
    if (!VellumText::ParseSymbol(units, at))
        return {false, index};
    return {true, ToBytes(ByteOffsets(units), at)};
}

std::tuple<bool, int, int, bool, bool, bool, bool, bool>
ParseSymbolStyled(std::string_view text, int index, std::vector<Color>& colors, bool premultiply, int sub, bool bold,
                  bool italic, bool underline, bool strike, bool ignoreColor) {
    const std::u16string units = Quill::ToUtf16(text);
    int at = ToUnits(text, index);
    const bool found =
        VellumText::ParseSymbol(units, at, &colors, premultiply, sub, bold, italic, underline, strike, ignoreColor);
    return {found, found ? ToBytes(ByteOffsets(units), at) : index, sub, bold, italic, underline, strike, ignoreColor};
}

std::optional<std::string> StripSymbols(std::optional<std::string_view> text) {
    if (!text)
        return std::nullopt;
    return Quill::ToUtf8(*VellumText::StripSymbols(Quill::ToUtf16(*text)));
}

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
    if (length <= 0)
        return length;
    const std::vector<int> offsets = ByteOffsets(units);
    return ToBytes(offsets, at + length) - ToBytes(offsets, at);
}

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

Vector2 CalculatePrintedSize(std::string_view text) {
    return VellumText::CalculatePrintedSize(Quill::ToUtf16(text));
}

int CalculateOffsetToFit(std::string_view text) {
    return VellumText::CalculateOffsetToFit(Quill::ToUtf16(text));
}

std::string GetEndOfLineThatFits(std::string_view text) {
    return Quill::ToUtf8(VellumText::GetEndOfLineThatFits(Quill::ToUtf16(text)));
}

bool WrapText(std::string_view text, std::string& finalText, bool wrapLineColors) {
    return WrapTextKeeping(text, finalText, false, wrapLineColors);
}

bool WrapTextKeeping(std::string_view text, std::string& finalText, bool keepCharCount, bool wrapLineColors) {
    std::u16string wrapped;
    const bool fits = VellumText::WrapText(Quill::ToUtf16(text), wrapped, keepCharCount, wrapLineColors);
    finalText = Quill::ToUtf8(wrapped);
    return fits;
}

std::vector<Vector3> Align(std::vector<Vector3> verts, int indexOffset, float printedWidth, int elements) {
    VellumText::Align(verts, indexOffset, printedWidth, elements);
    return verts;
}

void Print(std::string_view text, std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
           std::vector<VellumText::Color32>& cols) {
    VellumText::Print(Quill::ToUtf16(text), verts, &uvs, &cols);
}

void PrintExactCharacterPositions(std::string_view text, std::vector<Vector3>& verts, std::vector<int>& indices) {
    const std::u16string units = Quill::ToUtf16(text);
    VellumText::PrintExactCharacterPositions(units, verts, indices);
    IndicesToBytes(units, indices);
}

void PrintApproximateCharacterPositions(std::string_view text, std::vector<Vector3>& verts, std::vector<int>& indices) {
    const std::u16string units = Quill::ToUtf16(text);
    VellumText::PrintApproximateCharacterPositions(units, verts, indices);
    IndicesToBytes(units, indices);
}

void PrintCaretAndSelection(std::string_view text, int start, int end, std::vector<Vector3>& caret,
                            std::vector<Vector3>& highlight) {
    VellumText::PrintCaretAndSelection(Quill::ToUtf16(text), ToUnits(text, start), ToUnits(text, end), &caret,
                                       &highlight);
}

} // namespace Vellum::TextScript
