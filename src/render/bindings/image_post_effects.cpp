/*
 * Gives scripts the UI blur helper, whose methods and materials are all static, so no instance is
 * involved.
 */
#include "render/bindings/bindings.h"
#include "render/image_post_effect_utils.h"
#include "script/bind.h"

namespace Quill::Render {

using namespace Script;

void BindImagePostEffects() {
    using Render::ImagePostEffectUtils;
    // Both materials are bound as variables, not accessors, so reading one runs no loading code.
    Class<ImagePostEffectUtils>("Quill.UI.ImagePostEffectUtils")
        .Static("LoadMaterial", &ImagePostEffectUtils::LoadMaterial)
        .Static("UIBlur", &ImagePostEffectUtils::UIBlur)
        .Static("ClearLoadData", &ImagePostEffectUtils::ClearLoadData)
        .StaticField("downSampleMaterial", &ImagePostEffectUtils::downSampleMaterial)
        .StaticField("bloomMaterial", &ImagePostEffectUtils::bloomMaterial);
}

} // namespace Quill::Render
