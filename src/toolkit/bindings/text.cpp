/*
 * Registers the drawable bitmap font, its glyphs and symbols, and the text engine VellumText with
 * the script binder, all in one function. Calls reach C++ by two routes: some names are bound
 * straight to the class's own members, the others to functions of TextScript that stand in for
 * them. VellumText is exposed purely through static members, so its settings are shared state:
 * what a script writes there is what later calls in the program find. The value types and enums
 * are registered ahead of VellumText.
 */
#include "script/bind.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/bindings/glyph_fields.h"
#include "toolkit/label.h"
#include "toolkit/vellum_text_script.h"

namespace Vellum {

using namespace Quill::Script;

// A script name registered twice is an overload. Update and the first EncodeColor use Pick to
// choose among C++ overloads, while ParseSymbol, WrapText and the second EncodeColor reach
// differently named TextScript functions, such as WrapTextKeeping. To follow a script call into
// C++, look up the bound function here and don't rely on the script name.
void BindText() {
    // This is the type that ToolkitBitmapFont::Font builds, so changes a script makes to such a
    // font are lost to the component once one of its setters drops it and the next read builds
    // another. The fields are bound directly: Resolve reads replacement and dynamicReplacement
    // afresh on each call, so a new value counts from the next call. AddGlyph and AddKerning
    // overwrite what the same key held, AddSymbol ignores an empty sequence, and Kerning gives 0
    // for an unknown pair.
    Class<BitmapFont, Plinth::Asset>("BitmapFont")
        .Constructor<>()
        .Method("AddGlyph", &BitmapFont::AddGlyph)
        .Method("AddKerning", &BitmapFont::AddKerning)
        .Method("AddSymbol", &BitmapFont::AddSymbol)
        .Method("Kerning", &BitmapFont::Kerning)
        .Method("GetGlyph", &TextScript::GetFontGlyph)
        .Method("MatchSymbol", &TextScript::MatchSymbol)
        .Method("Resolve", &TextScript::Resolve)
        .Property("HasSymbols", &BitmapFont::HasSymbols)
        .Stored("defaultSize", &BitmapFont::defaultSize)
        .Stored("textureSize", &BitmapFont::textureSize)
        .Stored("uvRect", &BitmapFont::uvRect)
        .Stored("material", &BitmapFont::material)
        .Stored("texture", &BitmapFont::texture)
        .Stored("replacement", &BitmapFont::replacement)
        .Stored("dynamicReplacement", &BitmapFont::dynamicReplacement)
        .Stored("packedChannels", &BitmapFont::packedChannels);

    // Unlike ToolkitBitmapFont.Glyph, this one has no "character" field: here the code is the key
    // passed to AddGlyph and is not part of the glyph.
    BindGlyphFields(Class<BitmapFont::Glyph>("BitmapFont.Glyph").Constructor<>());
    using Symbol = BitmapFont::Symbol;
    // A symbol is a Box without the channel that Glyph adds, hence BindBoxFields. Its sequence is
    // UTF-16, and MatchSymbol compares lengths in those units, so a character above 0xFFFF counts
    // as two.
    BindBoxFields(Class<Symbol>("BitmapFont.Symbol").Constructor<>().Stored("sequence", &Symbol::sequence));

    // Scripts find this type under ToolkitLabel, although C++ code here names it without that
    // class.
    Class<EmotionInfo>("ToolkitLabel.EmotionInfo")
        .Constructor<>()
        .Stored("imgIndex", &EmotionInfo::imgIndex)
        .Stored("x", &EmotionInfo::x)
        .Stored("y", &EmotionInfo::y)
        .Stored("vertsIndex", &EmotionInfo::vertsIndex)
        .Stored("vertsIndex2", &EmotionInfo::vertsIndex2)
        .Stored("size", &EmotionInfo::size);

    using Text = VellumText;
    // Text stands for VellumText from here on, so the enums are registered under that class's name
    // and not under the alias.
    Enum<Text::Alignment>("VellumText.Alignment", {{"Automatic", Text::Alignment::Automatic},
                                                   {"Left", Text::Alignment::Left},
                                                   {"Center", Text::Alignment::Center},
                                                   {"Right", Text::Alignment::Right},
                                                   {"Justified", Text::Alignment::Justified}});
    Enum<Text::SymbolStyle>("VellumText.SymbolStyle", {{"None", Text::SymbolStyle::None},
                                                       {"Normal", Text::SymbolStyle::Normal},
                                                       {"Colored", Text::SymbolStyle::Colored}});
    // The combined style is a value with a name of its own, so scripts pick it from the list like
    // the other three.
    Enum<Text::FontStyle>("VellumText.FontStyle", {{"Normal", Text::FontStyle::Normal},
                                                   {"Bold", Text::FontStyle::Bold},
                                                   {"Italic", Text::FontStyle::Italic},
                                                   {"BoldAndItalic", Text::FontStyle::BoldAndItalic}});

    using GlyphInfo = Text::GlyphInfo;
    // Not to be confused with BitmapFont.Glyph above: both have an advance and a channel, but this
    // type has none of the offsets or sizes of a Box.
    Class<GlyphInfo>("VellumText.GlyphInfo")
        .Constructor<>()
        .Stored("v0", &GlyphInfo::v0)
        .Stored("v1", &GlyphInfo::v1)
        .Stored("u0", &GlyphInfo::u0)
        .Stored("u1", &GlyphInfo::u1)
        .Stored("u2", &GlyphInfo::u2)
        .Stored("u3", &GlyphInfo::u3)
        .Stored("advance", &GlyphInfo::advance)
        .Stored("channel", &GlyphInfo::channel);

    // No constructor is registered, since what follows is static. A StaticField points at the one
    // variable of the class, so a script that sets fontSize to 20 leaves it at 20 for whoever
    // comes next, until something writes it again; callers should set what they depend on.
    // ParseColor and ParseColor24 are two names for the same function, TextScript::ParseColor24,
    // so a change to it shows under both.
    Class<Text>("VellumText")
        .StaticField("bitmapFont", &Text::bitmapFont)
        .StaticField("dynamicFont", &Text::dynamicFont)
        .StaticField("glyph", &Text::glyph)
        .StaticField("fontSize", &Text::fontSize)
        .StaticField("fontScale", &Text::fontScale)
        .StaticField("pixelDensity", &Text::pixelDensity)
        .StaticField("fontStyle", &Text::fontStyle)
        .StaticField("alignment", &Text::alignment)
        .StaticField("tint", &Text::tint)
        .StaticField("rectWidth", &Text::rectWidth)
        .StaticField("rectHeight", &Text::rectHeight)
        .StaticField("regionWidth", &Text::regionWidth)
        .StaticField("regionHeight", &Text::regionHeight)
        .StaticField("maxLines", &Text::maxLines)
        .StaticField("gradient", &Text::gradient)
        .StaticField("gradientBottom", &Text::gradientBottom)
        .StaticField("gradientTop", &Text::gradientTop)
        .StaticField("encoding", &Text::encoding)
        .StaticField("spacingX", &Text::spacingX)
        .StaticField("spacingY", &Text::spacingY)
        .StaticField("premultiply", &Text::premultiply)
        .StaticField("symbolStyle", &Text::symbolStyle)
        .StaticField("disableDigitsBreak", &Text::disableDigitsBreak)
        .StaticField("layoutLabel", &Text::layoutLabel)
        .StaticField("finalSize", &Text::finalSize)
        .StaticField("finalSpacingX", &Text::finalSpacingX)
        .StaticField("finalLineHeight", &Text::finalLineHeight)
        .StaticField("baseline", &Text::baseline)
        .StaticField("useSymbols", &Text::useSymbols)
        .Static("Update", Pick<>(&Text::Update))
        .Static("Update", Pick<bool>(&Text::Update))
        .Static("Prepare", &TextScript::Prepare)
        .Static("GetSymbol", &TextScript::GetSymbol)
        .Static("GetGlyphWidth", &Text::GetGlyphWidth)
        .Static("GetGlyph", &TextScript::GetGlyph)
        .Static("ParseSymbol", &TextScript::ParseSymbol)
        .Static("ParseSymbol", &TextScript::ParseSymbolStyled)
        .Static("StripSymbols", &TextScript::StripSymbols)
        .Static("IsHex", &Text::IsHex)
        .Static("ParseAlpha", &TextScript::ParseAlpha)
        .Static("ParseColor", &TextScript::ParseColor24)
        .Static("ParseColor24", &TextScript::ParseColor24)
        .Static("ParseColor32", &TextScript::ParseColor32)
        .Static("EncodeColor", Pick<Text::Color>(&Text::EncodeColor))
        .Static("EncodeColor", &TextScript::EncodeColorText)
        .Static("EncodeColor24", &Text::EncodeColor24)
        .Static("EncodeColor32", &Text::EncodeColor32)
        .Static("EncodeAlpha", &Text::EncodeAlpha)
        .Static("ParseEmotion", &TextScript::ParseEmotion)
        .Static("ExtraParseEmotion", &TextScript::ExtraParseEmotion)
        .Static("IsSpace", &Text::IsSpace)
        .Static("EndLine", &TextScript::EndLine)
        .Static("ReplaceSpaceWithNewline", &TextScript::ReplaceSpaceWithNewline)
        .Static("CalculatePrintedSize", &TextScript::CalculatePrintedSize)
        .Static("CalculateOffsetToFit", &TextScript::CalculateOffsetToFit)
        .Static("GetEndOfLineThatFits", &TextScript::GetEndOfLineThatFits)
        .Static("WrapText", &TextScript::WrapText)
        .Static("WrapText", &TextScript::WrapTextKeeping)
        .Static("WrapText_WithNoEmotion", &TextScript::WrapText_WithNoEmotion)
        .Static("WrapText_WithEmotion", &TextScript::WrapText_WithEmotion)
        .Static("Align", &TextScript::Align)
        .Static("Print", &TextScript::Print)
        .Static("PrintExactCharacterPositions", &TextScript::PrintExactCharacterPositions)
        .Static("PrintApproximateCharacterPositions", &TextScript::PrintApproximateCharacterPositions)
        .Static("PrintExactCharacterPositions_WithNoEmotion", &TextScript::PrintExactCharacterPositions_WithNoEmotion)
        .Static("PrintExactCharacterPositions_WithEmotion", &TextScript::PrintExactCharacterPositions_WithEmotion)
        .Static("PrintApproximateCharacterPositions_WithNoEmotion",
                &TextScript::PrintApproximateCharacterPositions_WithNoEmotion)
        .Static("PrintApproximateCharacterPositions_WithEmotion",
                &TextScript::PrintApproximateCharacterPositions_WithEmotion)
        .Static("AlignFontWithEmotion", &TextScript::AlignFontWithEmotion)
        .Static("AlignFontWithEmotion_CharacterIndex", &TextScript::AlignFontWithEmotion_CharacterIndex)
        .Static("AlignFontWithEmotion_ApproximateCharacterIndex",
                &TextScript::AlignFontWithEmotion_ApproximateCharacterIndex)
        .Static("GetExactCharacterIndex", &Text::GetExactCharacterIndex)
        .Static("GetApproximateCharacterIndex", &Text::GetApproximateCharacterIndex)
        .Static("PrintCaretAndSelection", &TextScript::PrintCaretAndSelection);
}

} // namespace Vellum
