/*
 * Reads the middle pixel of a captured screen to tell whether a figure's category is shown. The
 * fixture's constructor builds the camera and the category root with its Npc child, then runs a
 * frame. The test hangs a white square on a loaded figure and hides its category in two ways,
 * chosen by the static s_UseNewHideMode. White means that the square was drawn, blue that the
 * ground shows through.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/window.h"
#include "engine/screen.h"
#include "render/client_object.h"
#include "render/figure_stage.h"
#include "render/layer_define.h"
#include "render/main_camera.h"

namespace Quill::Render {
namespace {

using namespace Testing;
using Plinth::Pixel;

constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

// A white square of a figure among the non-player characters, filmed by the main camera on a blue ground, on a screen
// of 100 by 200 pixels drawn off screen.
class HiddenCategory : public FigureStage {
protected:
    HiddenCategory() {
        Plinth::Screen::width = 100;
        Plinth::Screen::height = 200;
        Plinth::Window::OpenOffScreen();
        SceneObject& eye = SceneObject::Create("Main Camera");
        eye.SetPosition({0, 0, -10});
        auto camera = eye.AddComponent<Plinth::Camera>();
        camera->fieldOfView = 90;
        camera->backgroundColor = {0, 0, 1, 1};
        eye.AddComponent<CMainCamera>();
        SceneObject& root = SceneObject::Create("ClientObjectRoot");
        objects = root.AddComponent<Render::CClientObjectRoot>().Get();
        SceneObject::Create("Npc", &root);
        StepFrames(1);
    }
    ~HiddenCategory() override { Plinth::Application::Shutdown(); }

    // Captures anew at each call, so a change made just before is in the picture; (50, 100) is
    // half of 100 by 200.
    static Pixel Middle() { return Plinth::Graphics::CaptureScreen().At(50, 100); }

    Handle<Render::CClientObjectRoot> objects;
};

TEST_F(HiddenCategory, ACategoryHiddenByTheMaskOrByItsRootLeavesThePixels) {
    CRenderObject& figure = Figure("Man.prefab", objects->GetParent("Npc"));
    figure.SetLocalRotation({});
    figure.SetLayer(LayerDefine::Inst().NPC);
    figure.LoadMain(false);
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    const Ref<Plinth::Bundle> meshes = Plinth::Bundle::LoadFromMemory(Plinth::WriteBundle({{"square.mesh", R"({
        "Vertices": [[[-1, -1, 0], [0, 0]], [[1, -1, 0], [1, 0]], [[1, 1, 0], [1, 1]], [[-1, 1, 0], [0, 1]]],
        "Triangles": [0, 1, 2, 0, 2, 3]})"}}));
    auto square = figure.MainObject()->Find("Spine/Back")->AddComponent<Plinth::MeshRenderer>();
    square->mesh = meshes->LoadAsset<Plinth::Mesh>("square.mesh");
    // The square hangs on this bone, so the bone itself needs the layer that the camera's mask is
    // tested against.
    figure.MainObject()->Find("Spine/Back")->SetLayer(LayerDefine::Inst().NPC);
    EXPECT_EQ(Middle(), WHITE);

    objects->HideNpc(true);
    EXPECT_EQ(Middle(), BLUE) << "taken out of the main camera's mask";
    // Shown again before the mode is switched, so that the last blue can come only from the second
    // way of hiding.
    objects->HideNpc(false);
    EXPECT_EQ(Middle(), WHITE);
    Render::CClientObjectRoot::s_UseNewHideMode = false;
    objects->HideNpc(true);
    EXPECT_EQ(Middle(), BLUE) << "its root turned off";
}

} // namespace
} // namespace Quill::Render
