#pragma once

#include "toolkit/vellum_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Vellum {
class ToolkitInput;
class ToolkitLabel;
} // namespace Vellum

// The text layout as scripts call it: texts are UTF-8, and offsets into them count bytes. Where the layout treats
// a null text as an empty one (measuring, wrapping, printing), nil is taken for it.
namespace Vellum::TextScript {

using Vector2 = Plinth::Vector2;
using Vector3 = Plinth::Vector3;
using Color = Plinth::Color;

// The replaceable slot of `VellumText::ExtraParseEmotion`.
int ExtraParseEmotion(std::string_view text, int offset);

void Prepare(std::string_view text);
std::optional<BitmapFont::Symbol> GetSymbol(std::string_view text, int index, int textLength);
std::optional<VellumText::GlyphInfo> GetGlyph(int ch, int prev);
std::tuple<bool, int> ParseSymbol(std::string_view text, int index);
std::tuple<bool, int, int, bool, bool, bool, bool, bool>
ParseSymbolStyled(std::string_view text, int index, std::vector<Color>& colors, bool premultiply, int sub, bool bold,
                  bool italic, bool underline, bool strike, bool ignoreColor);
std::optional<std::string> StripSymbols(std::optional<std::string_view> text);
float ParseAlpha(std::string_view text, int index);
Color ParseColor24(std::string_view text, int offset);
Color ParseColor32(std::string_view text, int offset);
std::string EncodeColorText(std::string_view text, Color c);
int ParseEmotion(std::string_view text, int offset);

std::string EndLine(std::string buffer);
std::string ReplaceSpaceWithNewline(std::string buffer);
Vector2 CalculatePrintedSize(std::optional<std::string_view> text);
int CalculateOffsetToFit(std::string_view text);
std::string GetEndOfLineThatFits(std::string_view text);
bool WrapText(std::optional<std::string_view> text, std::string& finalText, bool wrapLineColors);
bool WrapTextKeeping(std::optional<std::string_view> text, std::string& finalText, bool keepCharCount,
                     bool wrapLineColors);
bool WrapText_WithNoEmotion(std::optional<std::string_view> text, std::string& finalText, bool keepCharCount,
                            bool wrapLineColors);
// The records come back as the wrap left them: placed, and cut to the codes that fit.
std::tuple<bool, std::string, std::vector<EmotionInfo>> WrapText_WithEmotion(std::optional<std::string_view> text,
                                                                             bool keepCharCount, bool wrapLineColors,
                                                                             std::vector<EmotionInfo> emotionInfoList);
std::vector<Vector3> Align(std::vector<Vector3> verts, int indexOffset, float printedWidth, int elements);

void Print(std::optional<std::string_view> text, std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
           std::vector<VellumText::Color32>& cols);
void PrintExactCharacterPositions(std::string_view text, std::vector<Vector3>& verts, std::vector<int>& indices);
void PrintApproximateCharacterPositions(std::string_view text, std::vector<Vector3>& verts, std::vector<int>& indices);
void PrintExactCharacterPositions_WithNoEmotion(std::string_view text, std::vector<Vector3>& verts,
                                                std::vector<int>& indices);
void PrintExactCharacterPositions_WithEmotion(std::string_view text, std::vector<Vector3>& verts,
                                              std::vector<int>& indices);
void PrintApproximateCharacterPositions_WithNoEmotion(std::string_view text, std::vector<Vector3>& verts,
                                                      std::vector<int>& indices);
void PrintApproximateCharacterPositions_WithEmotion(std::string_view text, std::vector<Vector3>& verts,
                                                    std::vector<int>& indices);
// The vertices come back moved down.
std::vector<Vector3> AlignFontWithEmotion(ToolkitLabel* label, int indexOffset, std::vector<Vector3> verts,
                                          int emotionNewLineIndex, int emotionIndex, float maxY);
std::vector<Vector3> AlignFontWithEmotion_CharacterIndex(ToolkitLabel* label, int indexOffset,
                                                         std::vector<Vector3> verts, int emotionNewLineIndex,
                                                         int emotionIndex, float maxY);
std::vector<Vector3> AlignFontWithEmotion_ApproximateCharacterIndex(ToolkitLabel* label, int indexOffset,
                                                                    std::vector<Vector3> verts, int emotionNewLineIndex,
                                                                    int emotionIndex, float maxY);

// A bitmap font's own look-ups.
std::optional<BitmapFont::Glyph> GetFontGlyph(BitmapFont& font, int character);
std::optional<BitmapFont::Symbol> MatchSymbol(BitmapFont& font, std::string_view text, int index);
// The font that draws: the bitmap one, or the dynamic one, or neither.
std::tuple<BitmapFont*, Plinth::Font*> Resolve(BitmapFont& font);
void PrintCaretAndSelection(std::string_view text, int start, int end, std::vector<Vector3>& caret,
                            std::vector<Vector3>& highlight);

// What scripts see of a label's and an input field's character indices: byte offsets into the UTF-8 text that the
// index counts in (the processed text, or the text that a link is looked up in; the field's value).
int LabelCharacterIndexAtPosition(ToolkitLabel& label, Vector3 worldPosition, bool precise);
std::optional<std::string> LabelUrlAtCharacterIndex(ToolkitLabel& label, int index);
void LabelExactCharacterPositions(ToolkitLabel& label, std::vector<Vector3>& verts, std::vector<int>& indices);
void LabelCaretAndSelection(ToolkitLabel& label, int start, int end, std::vector<Vector3>& caret,
                            std::vector<Vector3>& highlight);
int InputCursorPosition(const ToolkitInput& input);
void SetInputCursorPosition(ToolkitInput& input, int position);
int InputSelectionStart(const ToolkitInput& input);
int InputSelectionEnd(const ToolkitInput& input);
void SetInputSelection(ToolkitInput& input, int start, int end);

} // namespace Vellum::TextScript
