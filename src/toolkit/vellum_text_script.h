#pragma once

#include "toolkit/vellum_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The text layout as scripts call it: texts are UTF-8, and offsets into them count bytes.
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
Vector2 CalculatePrintedSize(std::string_view text);
int CalculateOffsetToFit(std::string_view text);
std::string GetEndOfLineThatFits(std::string_view text);
bool WrapText(std::string_view text, std::string& finalText, bool wrapLineColors);
bool WrapTextKeeping(std::string_view text, std::string& finalText, bool keepCharCount, bool wrapLineColors);
std::vector<Vector3> Align(std::vector<Vector3> verts, int indexOffset, float printedWidth, int elements);

void Print(std::string_view text, std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
           std::vector<VellumText::Color32>& cols);
void PrintExactCharacterPositions(std::string_view text, std::vector<Vector3>& verts, std::vector<int>& indices);
void PrintApproximateCharacterPositions(std::string_view text, std::vector<Vector3>& verts, std::vector<int>& indices);
void PrintCaretAndSelection(std::string_view text, int start, int end, std::vector<Vector3>& caret,
                            std::vector<Vector3>& highlight);

} // namespace Vellum::TextScript
