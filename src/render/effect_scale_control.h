#pragma once

#include "engine/behaviour.h"

namespace Vellum {
class ToolkitWidget;
} // namespace Vellum

namespace Quill::Render {

// Scales an effect inside a window with the width of the toolkit widget on its object, against a design width of
// 1080: a widget half as wide shows the effect at half its size. It looks at the width every frame and acts only
// when it changed.
class EffectScaleControl final : public Plinth::Behaviour {
public:
    void OnDimensionsChanged();

    int _designWidth = 1080;
    Handle<Vellum::ToolkitWidget> _widget;
    int _lastWidth = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Quill::Render
