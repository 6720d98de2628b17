/*
 * Turns a number into a drawn portion of a widget and a thumb position. SetValue cleans and rounds
 * its input, then redraws through the virtual ForceUpdate before telling listeners, and Show does
 * the drawing for whatever span it is given.
 */
#include "toolkit/progress_bar.h"

#include "script/hotfix.h"
#include "toolkit/sprite.h"
#include "toolkit/widget.h"

#include <algorithm>
#include <cmath>

namespace Vellum {

void ToolkitProgressBar::SetValue(float value) {
    HOTFIX(ToolkitProgressBar, SetValue, value);
    // NaN passes through clamp unchanged, so it is turned into 0 first.
    value = std::clamp(std::isnan(value) ? 0.0F : value, 0.0F, 1.0F);
    if (numberOfSteps > 1) {
        // Five steps mean five stops with four gaps: 0.3 becomes nearbyint(1.2) / 4 = 0.25.
        const float steps = static_cast<float>(numberOfSteps - 1);
        value = std::nearbyint(value * steps) / steps;
    }
    // Compared after rounding, so moving within one step neither redraws nor notifies.
    if (value == m_Value)
        return;
    m_Value = value;
    ForceUpdate();
    onChange();
}

float ToolkitProgressBar::Alpha() const {
    if (const ToolkitWidget* foreground = foregroundWidget.Get())
        return foreground->Alpha();
    const ToolkitWidget* background = backgroundWidget.Get();
    return background ? background->Alpha() : 1;
}

void ToolkitProgressBar::SetAlpha(float alpha) {
    for (const Handle<ToolkitWidget>* each : {&foregroundWidget, &backgroundWidget}) {
        if (ToolkitWidget* widget = each->Get())
            widget->SetAlpha(alpha);
    }
}

void ToolkitProgressBar::ForceUpdate() {
    HOTFIX(ToolkitProgressBar, ForceUpdate);
    Show(0, m_Value, m_Value);
}

bool ToolkitProgressBar::IsHorizontal() const {
    return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
}

ToolkitWidget* ToolkitProgressBar::Track() const {
    if (ToolkitWidget* background = backgroundWidget.Get())
        return background;
    return foregroundWidget.Get();
}

void ToolkitProgressBar::Show(float from, float to, float thumbAt) {
    // The fill runs from the low edge for these directions and from the high one for the others.
    const bool fromLow = fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::BottomToTop;
    // Draw regions count from the left or bottom, so the other directions are mirrored: 0 to 0.25
    // from right to left is drawn from 0.75 to 1.
    const float low = fromLow ? from : 1 - to;
    const float high = fromLow ? to : 1 - from;
    if (ToolkitWidget* foreground = foregroundWidget.Get()) {
        // A filled sprite fills itself, the way its own fill settings say, when the shown part starts at the start.
        auto* sprite = dynamic_cast<ToolkitSprite*>(foreground);
        if (sprite && sprite->GetType() == ToolkitSprite::Type::Filled && from == 0) {
            sprite->SetFillAmount(to);
            // An earlier call with another start may have narrowed the region.
            sprite->SetDrawRegion({0, 0, 1, 1});
        } else {
            foreground->SetDrawRegion(IsHorizontal() ? Vector4{low, 0, high, 1} : Vector4{0, low, 1, high});
        }
    }

    SceneObject* knob = thumb.Get();
    const ToolkitWidget* track = Track();
    if (!knob || !track)
        return;
    // Corners: bottom left, top left, top right, bottom right.
    const Corners corners = track->WorldCorners();
    // The thumb travels between the middles of the track's two opposite edges, in world space, so
    // it follows a rotated or scaled track.
    const Vector3 start = IsHorizontal() ? (corners[0] + corners[1]) * 0.5F : (corners[0] + corners[3]) * 0.5F;
    const Vector3 end = IsHorizontal() ? (corners[2] + corners[3]) * 0.5F : (corners[1] + corners[2]) * 0.5F;
    const float along = fromLow ? thumbAt : 1 - thumbAt;
    knob->SetPosition(start + (end - start) * along);
}

void ToolkitProgressBar::OnStart() {
    // SetValue skips a value equal to the current one, initially 1, so the first drawing cannot be
    // left to it.
    ForceUpdate();
}

} // namespace Vellum
