/*
 * Registers the label for scripts and templates: its enums, shared switches, stored style and
 * text, and the methods that measure, wrap and hit-test the laid-out text. Stored members use
 * setters almost throughout, so a change from a script takes the same route as one from C++. Where
 * a C++ signature does not suit a script, a small lambda or a TextScript helper stands in between.
 * The order of the Stored entries matters, because a template is filled in that order.
 */
#include "toolkit/label.h"

#include "script/bind.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/vellum_text_script.h"

namespace Vellum {

using namespace Quill::Script;

// Add new Stored members that affect layout above "text", not after it. The Field and Property
// entries below "text" are outside that rule, as they are not part of a template.
void BindLabel() {
    using L = ToolkitLabel;
    // The names given here are what scripts see, so a new enumerator stays out of their reach
    // until it is listed too.
    Enum<L::Effect>("ToolkitLabel.Effect", {{"None", L::Effect::None},
                                            {"Shadow", L::Effect::Shadow},
                                            {"Outline", L::Effect::Outline},
                                            {"Outline8", L::Effect::Outline8}});
    // Like the effects, each overflow mode is listed by hand and has to be kept in step with the
    // C++ enum.
    Enum<L::Overflow>("ToolkitLabel.Overflow", {{"ShrinkContent", L::Overflow::ShrinkContent},
                                                {"ClampContent", L::Overflow::ClampContent},
                                                {"ResizeFreely", L::Overflow::ResizeFreely},
                                                {"ResizeHeight", L::Overflow::ResizeHeight}});

    // The s_ members are statics, so setting one from a script affects all labels.
    // "ShouldProcessEmotion" only writes the flag; its lambda does not mark the label as changed.
    // ProcessEmotion converts the script's text to UTF-16 before passing it on. "Wrap" is
    // registered twice because a member pointer carries no default arguments: the lambda takes the
    // text and the output string and leaves the rest to the C++ defaults, while &L::Wrap takes the
    // full list. "regex" is the script name of EMOTION_PATTERN. SetText serves both as the setter
    // of "text" and as a method.
    Class<L, ToolkitWidget>("ToolkitLabel")
        .Constant("MIN_SHRUNK_FONT_SIZE", L::MIN_SHRUNK_FONT_SIZE)
        .Constant("regex", L::EMOTION_PATTERN)
        .StaticField("s_UseProcessedText", &L::s_UseProcessedText)
        .StaticField("s_UseEnableEmotion", &L::s_UseEnableEmotion)
        .StaticField("s_EmotionScale", &L::s_EmotionScale)
        .Static("GetMoneyColor", &L::GetMoneyColor)
        .Stored("bitmapFont", &L::GetBitmapFont, &L::SetBitmapFont)
        .Stored("trueTypeFont", &L::TrueTypeFont, &L::SetTrueTypeFont)
        .Stored("fontSize", &L::FontSize, &L::SetFontSize)
        .Stored("fontStyle", &L::GetFontStyle, &L::SetFontStyle)
        .Stored("effectStyle", &L::EffectStyle, &L::SetEffectStyle)
        .Stored("effectColor", &L::EffectColor, &L::SetEffectColor)
        .Stored("effectDistance", &L::EffectDistance, &L::SetEffectDistance)
        .Stored("overflowMethod", &L::OverflowMethod, &L::SetOverflowMethod)
        .Stored("alignment", &L::GetAlignment, &L::SetAlignment)
        .Stored("spacingX", &L::SpacingX, &L::SetSpacingX)
        .Stored("spacingY", &L::SpacingY, &L::SetSpacingY)
        .Stored("useFloatSpacing", &L::UseFloatSpacing, &L::SetUseFloatSpacing)
        .Stored("floatSpacingX", &L::FloatSpacingX, &L::SetFloatSpacingX)
        .Stored("floatSpacingY", &L::FloatSpacingY, &L::SetFloatSpacingY)
        .Stored("maxLineCount", &L::MaxLineCount, &L::SetMaxLineCount)
        .Stored("supportEncoding", &L::SupportEncoding, &L::SetSupportEncoding)
        .Stored("symbolStyle", &L::GetSymbolStyle, &L::SetSymbolStyle)
        .Stored("applyGradient", &L::ApplyGradient, &L::SetApplyGradient)
        .Stored("gradientTop", &L::GradientTop, &L::SetGradientTop)
        .Stored("gradientBottom", &L::GradientBottom, &L::SetGradientBottom)
        .Stored("keepCrispWhenShrunk", &L::KeepCrispWhenShrunk, &L::SetKeepCrispWhenShrunk)
        .Stored("pixelSnap", &L::PixelSnap, &L::SetPixelSnap)
        .Stored("useMoneyColorStyle", &L::useMoneyColorStyle)
        .Stored("disableDigitsBreak", &L::disableDigitsBreak)
        .Stored("toggleColor", &L::ToggleColor, &L::SetToggleColor)
        .Stored("EnableEmotion", &L::EnableEmotion, &L::SetEnableEmotion)
        // Last, so that a template's text is laid out with its font.
        .Stored("text", &L::Text, &L::SetText)
        .Field("orgColor", &L::orgColor)
        .Field("OnProcessEmotion", &L::OnProcessEmotion)
        .Property(
            "ShouldProcessEmotion", [](const L& self) { return self.shouldProcessEmotion; },
            [](L& self, bool value) { self.shouldProcessEmotion = value; })
        .Property("EmotionInfoList", &L::EmotionInfoList, &L::SetEmotionInfoList)
        .Property("processedText", &L::ProcessedText)
        .Property("printedSize", &L::PrintedSize)
        .Property("printedFontSize", &L::PrintedFontSize)
        .Method("SetText", &L::SetText)
        .Method("MarkAsChanged", &L::MarkAsChanged)
        .Method("UpdateText", &L::UpdateText)
        .Method("ProcessEmotion", [](L& self, std::string_view text) { self.ProcessEmotion(Quill::ToUtf16(text)); })
        .Method("GetIconId", &L::GetIconId)
        .Method("GetEmotionSize", &L::GetEmotionSize)
        .Method("GetEmotionSprites", &L::GetEmotionSprites)
        .Method("ApplyMoneyColorStyle", &L::ApplyMoneyColorStyle)
        .Method("Wrap", [](L& self, const std::string& text, std::string& final) { return self.Wrap(text, final); })
        .Method("Wrap", &L::Wrap)
        .Method("GetCharacterIndexAtPosition", &TextScript::LabelCharacterIndexAtPosition)
        .Method("GetWordAtPosition", &L::GetWordAtPosition)
        .Method("GetUrlAtPosition", &L::GetUrlAtPosition)
        .Method("GetUrlAtCharacterIndex", &TextScript::LabelUrlAtCharacterIndex)
        .Method("PrintExactCharacterPositions", &TextScript::LabelExactCharacterPositions)
        .Method("PrintCaretAndSelection", &TextScript::LabelCaretAndSelection)
        .Method("MakePixelPerfect", &L::MakePixelPerfect)
        .Method("AssumeNaturalSize", &L::AssumeNaturalSize)
        .Method("ChangeToggleColor", &L::ChangeToggleColor);
}

} // namespace Vellum
