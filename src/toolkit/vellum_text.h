/*
 * Lays out marked-up text for labels and scripts: it measures, breaks into lines, cuts to fit and
 * moves printed vertices into alignment. Each operation works from one `TextSettings` value, whose
 * derived fields must already be filled by `Update`, because the measuring and wrapping code reads
 * line height and spacing only from them. For text with emoticons, the label first builds a list
 * of picture records. Wrapping then walks text and records side by side and drops the records it
 * did not place, while measuring and aligning write picture positions back into them. `VellumText`
 * also keeps one shared set of settings and copies it into a value for the forms called without
 * one.
 */
#pragma once

#include "base/object.h"
#include "engine/graphics/font.h"
#include "engine/graphics/picture.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/label_emotion.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellum {

// One glyph quad relative to the pen, y up: two opposite corners and the texture corners.
struct GlyphInfo {
    Plinth::Vector2 v0;
    Plinth::Vector2 v1;
    Plinth::Vector2 u0;
    Plinth::Vector2 u1;
    Plinth::Vector2 u2;
    Plinth::Vector2 u3;
    float advance = 0;
    int channel = 0;
};

// `Align` treats `Automatic` like `Left`: neither moves a vertex, though the emoticon records
// still get their x from the vertices.
enum class TextAlignment { Automatic, Left, Center, Right, Justified };
enum class TextSymbolStyle { None, Normal, Colored };

// What one layout call works with: a label fills one from itself, scripts fill the statics of `VellumText`. A call
// reads only the value it is given, so that one that starts inside another (a script's emoticon codes laying out
// another label) leaves the outer one's settings alone.
struct TextSettings {
    Quill::Ref<BitmapFont> bitmapFont;
    Quill::Ref<Plinth::Font> dynamicFont;
    int fontSize = 16;
    // Multiplies the advance of a bitmap symbol when it is measured, and sets the size of the
    // half-unit nudge that `Align` gives to some centred lines.
    float fontScale = 1;
    float pixelDensity = 1;
    Plinth::Font::Style fontStyle = Plinth::Font::Style::Normal;
    TextAlignment alignment = TextAlignment::Left;
    // When line colours are wrapped, the wrap starts its colour stack with this colour, so it is
    // closed and reopened at line breaks along with the colours from the markup.
    Plinth::Color tint{1, 1, 1, 1};
    // The width `Align` places a line in. Lines are broken by `regionWidth` instead, so the two
    // can differ.
    int rectWidth = 1000000;
    int rectHeight = 1000000;
    // The width at which lines break. The wrap lets a glyph stay while no more than half a unit is
    // missing, and moves on once the room left is below -0.5. Under 1, wrapping gives an empty
    // text and false.
    int regionWidth = 1000000;
    // Limits the number of wrapped lines: with `finalLineHeight` 20 and a height of 70, 70 / 20 +
    // 0.01 is floored to 3 lines. The 0.01 keeps an exact multiple from losing a line to float
    // rounding. With emoticons the real heights are added up as well, since a tall picture raises
    // its line.
    int regionHeight = 1000000;
    // 0 means no limit of its own; the region height still applies. A positive count can only
    // lower what the height allows.
    int maxLines = 0;
    bool gradient = false;
    Plinth::Color gradientBottom{1, 1, 1, 1};
    Plinth::Color gradientTop{1, 1, 1, 1};
    // Turns on the bracket markup. Tags take no width: measuring strips them first, while wrapping
    // steps over them and keeps them in its result.
    bool encoding = false;
    float spacingX = 0;
    // Also lifts emoticon pictures off the bottom of their line: with a line height of 30, a
    // picture 20 high and a spacing of 2, the picture goes 8 below the top of the line.
    float spacingY = 0;
    bool premultiply = false;
    TextSymbolStyle symbolStyle = TextSymbolStyle::None;
    // Keeps a number whole where a line would break inside it. With room for five characters of
    // width 1, "ab12345" becomes "ab" and "12345" instead of "ab123" and "45". The wrap goes back
    // to the state it had in front of the number and ends the line there. A number that already
    // has its own line is still broken, as otherwise the walk would never get past it.
    bool disableDigitsBreak = false;
    // Kept without a count, so that a destroyed label is never laid out for.
    Quill::Handle<Quill::Object> layoutLabel;

    // Derived by `Update`.
    int finalSize = 16;
    // Added to the width of each glyph, symbol and picture. `CalculatePrintedSize` takes the one
    // after the last glyph off again: two glyphs of width 10 with a spacing of 2 reach 24, count
    // as 22, and the result is 23 with its extra unit.
    float finalSpacingX = 0;
    // The least height of a line; a taller picture raises only the line it stands on. Wrapping
    // divides by it, so a value under 1 is turned away with an empty result.
    float finalLineHeight = 16;
    float baseline = 0;
    // The wrap carries colours over line breaks only when this is set and the caller asks for it
    // with `wrapLineColors`.
    bool useSymbols = false;

    // With `request`, also the baseline, which asks the dynamic font for characters.
    void Update(bool request = true);
    // The label's emoticon side, while it is alive and has emoticons on.
    LabelEmotion* EmotionLabel() const;
};

// The toolkit's text layout: measures, wraps, fits, aligns and prints text in the bracket markup, with emoticon
// codes that reserve the room of a picture. It has no instances. Every operation takes the settings it lays out
// with as a value (`TextSettings`); the forms without one lay out with the statics below, which are how scripts
// set and read the settings (a label's `UpdateText` fills them for scripts; the label itself never reads them).
// Offsets and lengths count UTF-16 units. Main thread only.
class VellumText {
public:
    using Alignment = Vellum::TextAlignment;
    using SymbolStyle = Vellum::TextSymbolStyle;
    using FontStyle = Plinth::Font::Style;
    using Vector2 = Plinth::Vector2;
    using Vector3 = Plinth::Vector3;
    using Color = Plinth::Color;
    using Color32 = Plinth::Pixel;
    using Settings = Vellum::TextSettings;

    using GlyphInfo = Vellum::GlyphInfo;

    // The scripts' settings.
    static inline Quill::Ref<Vellum::BitmapFont> bitmapFont;
    static inline Quill::Ref<Plinth::Font> dynamicFont;
    // Filled by every `GetGlyph`; it holds until the next.
    static inline GlyphInfo glyph;
    static inline int fontSize = 16;
    static inline float fontScale = 1;
    static inline float pixelDensity = 1;
    static inline FontStyle fontStyle = FontStyle::Normal;
    static inline Alignment alignment = Alignment::Left;
    static inline Color tint{1, 1, 1, 1};
    static inline int rectWidth = 1000000;
    static inline int rectHeight = 1000000;
    static inline int regionWidth = 1000000;
    static inline int regionHeight = 1000000;
    static inline int maxLines = 0;
    static inline bool gradient = false;
    static inline Color gradientBottom{1, 1, 1, 1};
    static inline Color gradientTop{1, 1, 1, 1};
    static inline bool encoding = false;
    static inline float spacingX = 0;
    static inline float spacingY = 0;
    static inline bool premultiply = false;
    static inline SymbolStyle symbolStyle = SymbolStyle::None;
    static inline bool disableDigitsBreak = false;
    // It names the last label whose settings were filled in here.
    static inline Quill::Handle<Quill::Object> layoutLabel;

    // Derived by `Update`.
    static inline int finalSize = 16;
    static inline float finalSpacingX = 0;
    static inline float finalLineHeight = 16;
    static inline float baseline = 0;
    static inline bool useSymbols = false;

    // The statics as one value, derived fields as they stand; and a value written into them.
    static Settings Current();
    static void Push(const Settings& settings);

    static void SetLayoutLabel(Quill::Object* label) { layoutLabel = label; }
    static Vellum::LabelEmotion* EmotionLabel();

    static void Update() { Update(true); }
    // Call it after changing the statics and before laying out: `Current` copies the derived
    // fields without working them out again, so a layout would otherwise use the old spacing and
    // line height.
    static void Update(bool request);
    static void Prepare(std::u16string_view text) { Prepare(Current(), text); }
    // Measuring, fitting and wrapping call it with the text they are about to walk, before they
    // read any glyph width. `CalculatePrintedSize` passes the text with its tags already stripped.
    static void Prepare(const Settings& settings, std::u16string_view text);
    static const Vellum::BitmapFont::Symbol* GetSymbol(std::u16string_view text, int index, int textLength);
    static float GetGlyphWidth(int ch, int prev);
    static GlyphInfo* GetGlyph(int ch, int prev);

    // On success `index` is moved past the closing bracket: a tag at 4 to 6 leaves it at 7. A loop
    // that adds one by itself has to step back first, as the wrap does.
    static bool ParseSymbol(std::u16string_view text, int& index);
    // One tag may push or pop at most one entry of `colors`. When the wrap goes back to keep a
    // number whole, it undoes colour changes from a history that holds a single push or pop for
    // each tag.
    static bool ParseSymbol(std::u16string_view text, int& index, std::vector<Color>* colors, bool premultiply,
                            int& sub, bool& bold, bool& italic, bool& underline, bool& strike, bool& ignoreColor);
    static std::optional<std::u16string> StripSymbols(std::optional<std::u16string_view> text);
    static bool IsHex(int ch);
    static float ParseAlpha(std::u16string_view text, int index);
    static Color ParseColor(std::u16string_view text, int offset) { return ParseColor24(text, offset); }
    static Color ParseColor24(std::u16string_view text, int offset);
    static Color ParseColor32(std::u16string_view text, int offset);
    // The wrap puts the result between brackets to reopen a colour on the next line, so it must
    // stay in a form that the markup parser reads back, without brackets of its own.
    static std::string EncodeColor(Color c) { return EncodeColor24(c); }
    static std::string EncodeColor24(Color c);
    static std::string EncodeColor32(Color c);
    static std::string EncodeAlpha(float a);
    static std::u16string EncodeColor(std::u16string_view text, Color c);

    static int ParseEmotion(std::u16string_view text, int offset);
    // Scripts may replace it to recognise further codes; a positive count is the code's length after the "#".
    static int ExtraParseEmotion(std::u16string_view text, int offset);

    // Decides where words end in the wrap. Only these four code points count: a tab does not, nor
    // does the full-width space 0x3000.
    static bool IsSpace(int ch);
    // Turns a trailing space into the line feed, so that the space does not hang at the end of the
    // line; otherwise it appends one. A buffer that is just one space keeps it and gets the line
    // feed after it.
    static void EndLine(std::u16string& buffer);
    // The form of `EndLine` for `keepCharCount`: without a trailing space it adds nothing, so a
    // word broken in the middle gets no line feed and offsets into the text do not shift.
    static void ReplaceSpaceWithNewline(std::u16string& buffer);

    // Each operation twice: with the settings given, and with the statics.
    static Vector2 CalculatePrintedSize(const Settings& settings, std::u16string_view text);
    // Breaks lines at `regionWidth` as it goes, without changing the text: two glyphs of width 60
    // in a region of 100 give a width of 61 and two line heights. Empty text gives {1, 0}. With
    // emoticons on, it has the label rebuild its records and writes each picture's position into
    // them, standing on the bottom of its line.
    static Vector2 CalculatePrintedSize(std::u16string_view text) { return CalculatePrintedSize(Current(), text); }
    // Takes widths off the region from the end of the text backwards, and leaves out the one that
    // no longer fits: three glyphs of width 10 in a region of 25 give 1. Returns 0 for empty text
    // or a region narrower than 1.
    static int CalculateOffsetToFit(const Settings& settings, std::u16string_view text);
    static int CalculateOffsetToFit(std::u16string_view text) { return CalculateOffsetToFit(Current(), text); }
    static std::u16string GetEndOfLineThatFits(const Settings& settings, std::u16string_view text);
    static std::u16string GetEndOfLineThatFits(std::u16string_view text) {
        return GetEndOfLineThatFits(Current(), text);
    }
    // Uses the emoticon form when the label has emoticons on, and then ignores `keepCharCount`.
    // False does not always mean that text is missing: breaking a word that is too long for a line
    // also gives false, unless the text holds East Asian characters. Empty text is wrapped as one
    // space. `finalText` may be the string that `text` views, since the result is built apart and
    // swapped in at the end.
    static bool WrapText(const Settings& settings, std::u16string_view text, std::u16string& finalText,
                         bool keepCharCount, bool wrapLineColors);
    // The single flag here is `wrapLineColors`; in the form with two flags, `keepCharCount` takes
    // its place and comes first.
    static bool WrapText(std::u16string_view text, std::u16string& finalText, bool wrapLineColors) {
        return WrapText(Current(), text, finalText, false, wrapLineColors);
    }
    static bool WrapText(std::u16string_view text, std::u16string& finalText, bool keepCharCount, bool wrapLineColors) {
        return WrapText(Current(), text, finalText, keepCharCount, wrapLineColors);
    }
    // A word that runs over goes whole to the next line: "ab cd" with room for four becomes "ab"
    // and "cd". If any character lies above 0x2FFF, the whole text breaks between characters
    // instead, and closing punctuation takes the character before it along so that it does not
    // start a line.
    static bool WrapText_WithNoEmotion(const Settings& settings, std::u16string_view text, std::u16string& finalText,
                                       bool keepCharCount, bool wrapLineColors);
    static bool WrapText_WithNoEmotion(std::u16string_view text, std::u16string& finalText, bool keepCharCount,
                                       bool wrapLineColors) {
        return WrapText_WithNoEmotion(Current(), text, finalText, keepCharCount, wrapLineColors);
    }
    // `emotionInfoList` must already hold the records for this same text, in order, as `WrapText`
    // sees to through `ProcessEmotion`. The walk takes one for each code and afterwards cuts the
    // list to the pictures it placed. A picture wider than the region, or too tall for the height
    // left, ends the text in front of its code and gives false.
    static bool WrapText_WithEmotion(const Settings& settings, std::u16string_view text, std::u16string& finalText,
                                     bool keepCharCount, bool wrapLineColors,
                                     std::vector<Vellum::EmotionInfo>& emotionInfoList);
    static bool WrapText_WithEmotion(std::u16string_view text, std::u16string& finalText, bool keepCharCount,
                                     bool wrapLineColors, std::vector<Vellum::EmotionInfo>& emotionInfoList) {
        return WrapText_WithEmotion(Current(), text, finalText, keepCharCount, wrapLineColors, emotionInfoList);
    }
    // Moves all vertices from `indexOffset` to the end, so align each line before adding the next
    // one's. `elements` is the number of vertices per character. Centring adds half of `fontScale`
    // where the free width and the full width differ in parity: 61 in 100 leaves 39, and 19.5
    // becomes 20. Justifying leaves lines under 65% of the width, or short of it by less than 2,
    // as they are. A line too wide to centre or right-align returns before its emoticon records
    // are touched.
    static void Align(const Settings& settings, std::vector<Vector3>& verts, int indexOffset, float printedWidth,
                      int elements);
    static void Align(std::vector<Vector3>& verts, int indexOffset, float printedWidth, int elements) {
        Align(Current(), verts, indexOffset, printedWidth, elements);
    }

    static void Print(const Settings& settings, std::u16string_view text, std::vector<Vector3>& verts,
                      std::vector<Vector2>* uvs, std::vector<Color32>* cols);
    static void Print(std::u16string_view text, std::vector<Vector3>& verts, std::vector<Vector2>* uvs,
                      std::vector<Color32>* cols) {
        Print(Current(), text, verts, uvs, cols);
    }
    static void PrintExactCharacterPositions(const Settings& settings, std::u16string_view text,
                                             std::vector<Vector3>& verts, std::vector<int>& indices);
    static void PrintExactCharacterPositions(std::u16string_view text, std::vector<Vector3>& verts,
                                             std::vector<int>& indices) {
        PrintExactCharacterPositions(Current(), text, verts, indices);
    }
    static void PrintExactCharacterPositions_WithNoEmotion(const Settings& settings, std::u16string_view text,
                                                           std::vector<Vector3>& verts, std::vector<int>& indices);
    static void PrintExactCharacterPositions_WithNoEmotion(std::u16string_view text, std::vector<Vector3>& verts,
                                                           std::vector<int>& indices) {
        PrintExactCharacterPositions_WithNoEmotion(Current(), text, verts, indices);
    }
    static void PrintExactCharacterPositions_WithEmotion(const Settings& settings, std::u16string_view text,
                                                         std::vector<Vector3>& verts, std::vector<int>& indices);
    static void PrintExactCharacterPositions_WithEmotion(std::u16string_view text, std::vector<Vector3>& verts,
                                                         std::vector<int>& indices) {
        PrintExactCharacterPositions_WithEmotion(Current(), text, verts, indices);
    }
    static void PrintApproximateCharacterPositions(const Settings& settings, std::u16string_view text,
                                                   std::vector<Vector3>& verts, std::vector<int>& indices);
    static void PrintApproximateCharacterPositions(std::u16string_view text, std::vector<Vector3>& verts,
                                                   std::vector<int>& indices) {
        PrintApproximateCharacterPositions(Current(), text, verts, indices);
    }
    static void PrintApproximateCharacterPositions_WithNoEmotion(const Settings& settings, std::u16string_view text,
                                                                 std::vector<Vector3>& verts,
                                                                 std::vector<int>& indices);
    static void PrintApproximateCharacterPositions_WithNoEmotion(std::u16string_view text, std::vector<Vector3>& verts,
                                                                 std::vector<int>& indices) {
        PrintApproximateCharacterPositions_WithNoEmotion(Current(), text, verts, indices);
    }
    static void PrintApproximateCharacterPositions_WithEmotion(const Settings& settings, std::u16string_view text,
                                                               std::vector<Vector3>& verts, std::vector<int>& indices);
    static void PrintApproximateCharacterPositions_WithEmotion(std::u16string_view text, std::vector<Vector3>& verts,
                                                               std::vector<int>& indices) {
        PrintApproximateCharacterPositions_WithEmotion(Current(), text, verts, indices);
    }
    // 0 when no box holds the point, as for the first character; `FindExactCharacterIndex` tells the two apart.
    static int GetExactCharacterIndex(const std::vector<Vector3>& verts, const std::vector<int>& indices, Vector2 pos);
    static std::optional<int> FindExactCharacterIndex(const std::vector<Vector3>& verts,
                                                      const std::vector<int>& indices, Vector2 pos);
    // 0 for empty lists.
    static int GetApproximateCharacterIndex(const std::vector<Vector3>& verts, const std::vector<int>& indices,
                                            Vector2 pos);
    static void PrintCaretAndSelection(const Settings& settings, std::u16string_view text, int start, int end,
                                       std::vector<Vector3>* caret, std::vector<Vector3>* highlight);
    static void PrintCaretAndSelection(std::u16string_view text, int start, int end, std::vector<Vector3>* caret,
                                       std::vector<Vector3>* highlight) {
        PrintCaretAndSelection(Current(), text, start, end, caret, highlight);
    }
    static void AlignFontWithEmotion(const Settings& settings, Vellum::LabelEmotion* label, int indexOffset,
                                     std::vector<Vector3>& verts, int emotionNewLineIndex, int emotionIndex,
                                     float maxY);
    static void AlignFontWithEmotion(Vellum::LabelEmotion* label, int indexOffset, std::vector<Vector3>& verts,
                                     int emotionNewLineIndex, int emotionIndex, float maxY) {
        AlignFontWithEmotion(Current(), label, indexOffset, verts, emotionNewLineIndex, emotionIndex, maxY);
    }
    static void AlignFontWithEmotion_CharacterIndex(const Settings& settings, Vellum::LabelEmotion* label,
                                                    int indexOffset, std::vector<Vector3>& verts,
                                                    int emotionNewLineIndex, int emotionIndex, float maxY);
    static void AlignFontWithEmotion_CharacterIndex(Vellum::LabelEmotion* label, int indexOffset,
                                                    std::vector<Vector3>& verts, int emotionNewLineIndex,
                                                    int emotionIndex, float maxY) {
        AlignFontWithEmotion_CharacterIndex(Current(), label, indexOffset, verts, emotionNewLineIndex, emotionIndex,
                                            maxY);
    }
    static void AlignFontWithEmotion_ApproximateCharacterIndex(const Settings& settings, Vellum::LabelEmotion* label,
                                                               int indexOffset, std::vector<Vector3>& verts,
                                                               int emotionNewLineIndex, int emotionIndex, float maxY);
    static void AlignFontWithEmotion_ApproximateCharacterIndex(Vellum::LabelEmotion* label, int indexOffset,
                                                               std::vector<Vector3>& verts, int emotionNewLineIndex,
                                                               int emotionIndex, float maxY) {
        AlignFontWithEmotion_ApproximateCharacterIndex(Current(), label, indexOffset, verts, emotionNewLineIndex,
                                                       emotionIndex, maxY);
    }

    // What premultiplied colours fade towards, and the offsets of a bold glyph's four copies.
    static constexpr Color mInvisible{0, 0, 0, 0};
    // Read as x, y pairs: (-0.25, 0), (0.25, 0), (0, -0.25) and (0, 0.25), which puts the copies a
    // quarter unit left, right, below and above.
    static constexpr std::array<float, 8> mBoldOffset{-0.25F, 0, 0.25F, 0, 0, -0.25F, 0, 0.25F};
};

} // namespace Vellum
