/*
 * Registers two UI behaviours with the script binding layer, tying the strings given here to their
 * members. One call of the function makes both registrations, and no state is kept here.
 */
#include "render/bindings/bindings.h"
#include "render/effect_scale_control.h"
#include "render/mesh_renderer_3d_object_sort_util.h"
#include "script/bind.h"
#include "toolkit/widget.h"

namespace Quill::Render {

using namespace Script;

void BindUIEffects() {
    Class<EffectScaleControl, Plinth::Behaviour>("EffectScaleControl")
        .Method("OnDimensionsChanged", &EffectScaleControl::OnDimensionsChanged)
        .Stored("_designWidth", &EffectScaleControl::_designWidth)
        .Field("_widget", &EffectScaleControl::_widget)
        .Field("_lastWidth", &EffectScaleControl::_lastWidth);
    using Render::MeshRenderer3DObjectSortUtil;
    // Registered under a dotted name, unlike the class above; script code that uses either string
    // depends on its exact spelling.
    Class<MeshRenderer3DObjectSortUtil, Plinth::Behaviour>("Quill.UI.MeshRenderer3DObjectSortUtil")
        .Field("_panel", &MeshRenderer3DObjectSortUtil::_panel)
        .Field("_selfRenerer", &MeshRenderer3DObjectSortUtil::_selfRenerer)
        .Field("_lastDrawCalls", &MeshRenderer3DObjectSortUtil::_lastDrawCalls);
}

} // namespace Quill::Render
