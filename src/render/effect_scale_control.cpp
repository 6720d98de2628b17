/*
 * Turns width changes of the object's widget into its x and y scale: OnUpdate stores the new width
 * in _lastWidth, which OnDimensionsChanged then reads.
 */
#include "render/effect_scale_control.h"

#include "engine/scene_object.h"
#include "script/hotfix.h"
#include "toolkit/widget.h"

namespace Quill::Render {

void EffectScaleControl::OnStart() {
    _widget = Owner().GetComponent<Vellum::ToolkitWidget>();
}

void EffectScaleControl::OnUpdate() {
    const Vellum::ToolkitWidget* widget = _widget.Get();
    if (!widget || widget->Width() == _lastWidth)
        return;
    _lastWidth = widget->Width();
    OnDimensionsChanged();
}

void EffectScaleControl::OnDimensionsChanged() {
    HOTFIX(EffectScaleControl, OnDimensionsChanged);
    // A design width of 0 would scale the effect to infinity.
    if (_designWidth == 0)
        return;
    // Without the casts, integer division would turn 1620 / 1080 into 1 instead of 1.5.
    const float scale = static_cast<float>(_lastWidth) / static_cast<float>(_designWidth);
    Owner().SetLocalScale({scale, scale, 1});
}

} // namespace Quill::Render
