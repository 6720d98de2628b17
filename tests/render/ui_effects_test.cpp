/*
 * Checks two components that adjust what goes with a widget or panel: one scales its object from
 * the widget's width, the other places a mesh in the panel's render order. Both do their work as
 * frames pass, so the tests change the scene, step frames and then read the scale, render queue or
 * enabled state.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene_object.h"
#include "render/bindings/bindings.h"
#include "render/effect_scale_control.h"
#include "render/mesh_renderer_3d_object_sort_util.h"
#include "render/pass_recorder.h"
#include "support/frames.h"
#include "toolkit/panel.h"
#include "toolkit/texture.h"

#include <gmock/gmock.h>

namespace Quill::Render {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using Plinth::Vector3;

TEST(EffectScaleControl, ScalesWithTheWidgetsWidthAgainstTheDesignWidthAndOnlyWhenItChanges) {
    BindRender();
    SceneObject& object = SceneObject::Create("Effect");
    const auto widget = object.AddComponent<Vellum::ToolkitTexture>();
    widget->SetDimensions(540, 100);
    object.AddComponent<EffectScaleControl>();
    StepFrames(1);
    // 540 gives 0.5 and 2160 below gives 2, so the design width is 1080. x and y take width /
    // 1080, and z is set to 1, not left as it was.
    EXPECT_EQ(object.LocalScale(), (Vector3{0.5F, 0.5F, 1}));

    // An unchanged width leaves a scale set since alone.
    object.SetLocalScale({2, 2, 2});
    StepFrames(1);
    EXPECT_EQ(object.LocalScale(), (Vector3{2, 2, 2}));
    widget->SetDimensions(2160, 100);
    StepFrames(1);
    EXPECT_EQ(object.LocalScale(), (Vector3{2, 2, 1}));
}

TEST(MeshRenderer3DObjectSortUtil, StandsJustAfterItsPanelsDrawCallsOnItsOwnMaterialAndTurnsOffWithoutAPanel) {
    BindRender();
    Plinth::Graphics::SetDeviceSource([] { return New<PassRecorder>(); });
    SceneObject& eye = SceneObject::Create("Eye");
    eye.AddComponent<Plinth::Camera>();
    SceneObject& window = SceneObject::Create("Window");
    const auto panel = window.AddComponent<Vellum::ToolkitPanel>();
    panel->SetStartingRenderQueue(3000);
    std::vector<Ref<Plinth::RenderTexture>> textures;
    for (int i = 0; i < 3; ++i) {
        SceneObject& image = SceneObject::Create("Image", &window);
        const auto texture = image.AddComponent<Vellum::ToolkitTexture>();
        texture->SetDimensions(10, 10);
        // Each with a texture of its own, so that none share a call.
        texture->SetMainTexture(textures.emplace_back(New<Plinth::RenderTexture>(2, 2, false)).Get());
        texture->SetDepth(i);
    }
    SceneObject& model = SceneObject::Create("Model", &window);
    const auto renderer = model.AddComponent<Plinth::MeshRenderer>();
    const Ref<Plinth::Material> shared = New<Plinth::Material>();
    renderer->material = shared;
    const auto sorter = model.AddComponent<MeshRenderer3DObjectSortUtil>();

    // Has no panel above it, so its sorter must switch itself off rather than work out a queue.
    SceneObject& loose = SceneObject::Create("Loose");
    loose.AddComponent<Plinth::MeshRenderer>();
    const auto alone = loose.AddComponent<MeshRenderer3DObjectSortUtil>();

    StepFrames(1);
    Plinth::Graphics::DrawWindow();
    StepFrames(1);
    ASSERT_EQ(panel->DrawCallCount(), 3);
    // 3000 to start, 3 draw calls and 1 more: 3004. A fourth image with its own texture would make
    // it 3005.
    EXPECT_EQ(renderer->material->RenderQueue(), 3004);
    // The renderer ends up with a material of its own, so the queue is not changed for others that
    // use the shared one.
    EXPECT_NE(renderer->material.Get(), shared.Get());
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_FALSE(alone->Enabled());
}

} // namespace
} // namespace Quill::Render
