/*
 * Makes one widget look like another by reading the source's properties and handing them to the
 * target's setters or fields one by one. A property that is not named here keeps the target's own
 * value, so one added to a widget has to be added to its overload too. The overload for buttons
 * runs the one for button colours first and then adds what only a button has.
 */
#include "toolkit/vellum_extensions.h"

#include "script/hotfix.h"
#include "toolkit/button.h"
#include "toolkit/input.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "toolkit/texture.h"

namespace Vellum {

// Colour and dimensions are not handed over, unlike in the sprite's overload.
void VellumExtensions::Copy(const ToolkitLabel& source, ToolkitLabel& target) {
    HOTFIX_STATIC(VellumExtensions, Copy, source, target);
    target.SetBitmapFont(source.GetBitmapFont());
    target.SetTrueTypeFont(source.TrueTypeFont());
    target.SetFontSize(source.FontSize());
    target.SetFontStyle(source.GetFontStyle());
    target.SetOverflowMethod(source.OverflowMethod());
    target.SetUseFloatSpacing(source.UseFloatSpacing());
    target.SetFloatSpacingX(source.FloatSpacingX());
    target.SetFloatSpacingY(source.FloatSpacingY());
    target.SetSpacingX(source.SpacingX());
    target.SetSpacingY(source.SpacingY());
    target.SetMaxLineCount(source.MaxLineCount());
    target.SetSupportEncoding(source.SupportEncoding());
    target.SetApplyGradient(source.ApplyGradient());
    target.SetGradientBottom(source.GradientBottom());
    target.SetGradientTop(source.GradientTop());
    target.SetEffectStyle(source.EffectStyle());
    target.SetEffectColor(source.EffectColor());
    target.SetEffectDistance(source.EffectDistance());
}

// Includes the tint and the pivot, so a caller that wants its own must set them after the copy.
void VellumExtensions::Copy(const ToolkitSprite& source, ToolkitSprite& target) {
    HOTFIX_STATIC(VellumExtensions, Copy, source, target);
    target.SetAtlas(source.Atlas());
    target.SetSpriteName(source.SpriteName());
    target.SetType(source.GetType());
    target.SetLeftType(source.LeftType());
    target.SetRightType(source.RightType());
    target.SetTopType(source.TopType());
    target.SetBottomType(source.BottomType());
    target.SetCenterType(source.CenterType());
    target.SetFillAmount(source.FillAmount());
    target.SetFillDirection(source.GetFillDirection());
    target.SetDimensions(source.Width(), source.Height());
    target.SetColor(source.Color());
    target.SetPivot(source.Pivot());
    target.SetFlip(source.GetFlip());
}

void VellumExtensions::Copy(ToolkitButtonColor& source, ToolkitButtonColor& target) {
    HOTFIX_STATIC(VellumExtensions, Copy, source, target);
    target.hover = source.hover;
    target.pressed = source.pressed;
    target.disabledColor = source.disabledColor;
    target.duration = source.duration;
    // By now the target holds the source's hover, pressed and disabled colours and its duration.
    target.SetState(source.GetState(), true);
    target.SetDefaultColor(source.DefaultColor());
    target.SetEnabled(source.Enabled());
}

void VellumExtensions::Copy(ToolkitButton& source, ToolkitButton& target) {
    HOTFIX_STATIC(VellumExtensions, Copy, source, target);
    // The casts choose the overload for button colours; without them this function would call
    // itself without end.
    Copy(static_cast<ToolkitButtonColor&>(source), static_cast<ToolkitButtonColor&>(target));
    target.dragHighlight = source.dragHighlight;
    target.hoverSprite = source.hoverSprite;
    target.pressedSprite = source.pressedSprite;
    target.disabledSprite = source.disabledSprite;
    target.pixelSnap = source.pixelSnap;
    // Goes through the setter, unlike the sprites above, and comes after them.
    target.SetNormalSprite(source.NormalSprite());
}

// The target keeps all it has; a caller that wants it to match must set the properties itself.
void VellumExtensions::Copy(const ToolkitTexture&, ToolkitTexture&) {}

void VellumExtensions::Copy(const ToolkitInput&, ToolkitInput&) {}

} // namespace Vellum
