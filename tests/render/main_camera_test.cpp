/*
 * Checks how the main camera films at a lower resolution, through a second camera that draws into
 * a texture. Make builds the scene and calls Init, after which SetResolution switches the second
 * camera on or off. The first test looks at sizes, masks and clear modes without opening a window.
 * The second opens an off-screen window and compares pixels under both values of the static
 * s_fixMaliGPU.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/window.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "render/main_camera.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace Quill::Render {
namespace {

using namespace Testing;
using Plinth::ClearMode;
using Plinth::Pixel;
using Plinth::SceneObject;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

// The main camera of a scene on a screen of the given size, with a red square in the middle of its view on blue.
class MainCamera : public testing::Test {
protected:
    // The screen's size is set before Init, which takes its height as the one that later frames go
    // back to. A test that captures pixels opens its window before calling this.
    void Make(int width, int height) {
        Plinth::Screen::width = width;
        Plinth::Screen::height = height;
        SceneObject& eye = SceneObject::Create("Main Camera");
        eye.SetPosition({0, 0, -10});
        camera = eye.AddComponent<Plinth::Camera>().Get();
        camera->fieldOfView = 90;
        camera->backgroundColor = {0, 0, 1, 1};
        // An uneven mask, so that a copy of it on the help camera cannot be mistaken for a
        // default.
        camera->layerMask = 0b1011;
        main = eye.AddComponent<CMainCamera>().Get();
        SceneObject& square = SceneObject::Create("Square");
        const auto quad = New<Plinth::Mesh>();
        // From ten units away, 90 degrees reach ten units to either side of the middle along the
        // axis the angle is measured on. Three units cover the middle and leave the corners blue.
        quad->SetVertices({{{-3, -3, 0}, {0, 0}}, {{3, -3, 0}, {1, 0}}, {{3, 3, 0}, {1, 1}}, {{-3, 3, 0}, {0, 1}}});
        quad->SetTriangles({0, 2, 1, 0, 3, 2});
        const auto renderer = square.AddComponent<Plinth::MeshRenderer>();
        renderer->mesh = quad;
        renderer->material = New<Plinth::Material>(*Plinth::Shader::Find("Plinth/Transparent"));
        renderer->material->color = {1, 0, 0, 1};
        StepFrames(1);
        main->Init();
    }
    ~MainCamera() override { Plinth::Application::Shutdown(); }

    Handle<Plinth::Camera> camera;
    Handle<CMainCamera> main;
};

TEST_F(MainCamera, ALowerHeightFilmsThroughTheHelpCameraAtTheScreensShapeAndTheScreensHeightEndsIt) {
    Make(1080, 2340);
    EXPECT_EQ(camera->farPlane, CMainCamera::s_CameraFarClip);
    EXPECT_EQ(CMainCamera::Main(), camera.Get());

    // The width follows the screen's shape: 1080 * 720 / 2340 = 332.3, cut to 332.
    main->SetResolution(720, false);
    EXPECT_TRUE(main->UseHelpCamera());
    EXPECT_EQ(main->CurrentScreenWidth(), 332);
    EXPECT_EQ(main->CurrentScreenHeight(), 720);
    ASSERT_NE(main->HelpCamera(), nullptr);
    EXPECT_FALSE(main->HelpCamera()->Enabled()) << "filmed on demand only";
    EXPECT_EQ(main->HelpCamera()->Owner().Parent(), &camera->Owner());
    EXPECT_EQ(main->HelpCamera()->layerMask, 0b1011);
    EXPECT_EQ(main->HelpCamera()->clearMode, ClearMode::ColorAndDepth);
    EXPECT_EQ(main->RenderTarget()->Size(), (Plinth::PixelSize{332, 720}));
    EXPECT_EQ(main->HelpCamera()->TargetTexture(), main->RenderTarget());
    EXPECT_EQ(camera->clearMode, ClearMode::Nothing);

    // A handle reads as null once its texture is destroyed, which is how the forced change below
    // is told from one that kept the old texture.
    const Handle<Plinth::RenderTexture> first = main->RenderTarget();
    main->SetResolution(720, false);
    EXPECT_EQ(main->RenderTarget(), first.Get()) << "the same height is left alone";
    main->SetResolution(720, true);
    EXPECT_EQ(first.Get(), nullptr) << "unless forced, which makes it anew";
    EXPECT_NE(main->RenderTarget(), nullptr);

    // A height below zero or above the screen's both mean the full screen. Going to 360 first
    // makes sure that there is a render target to give up.
    for (const int height : {-5, 99999}) {
        main->SetResolution(360, false);
        main->SetResolution(height, false);
        EXPECT_FALSE(main->UseHelpCamera()) << height;
        EXPECT_EQ(main->CurrentScreenHeight(), 2340) << height;
        EXPECT_EQ(main->CurrentScreenWidth(), 1080) << height;
        EXPECT_EQ(main->RenderTarget(), nullptr) << height;
        EXPECT_EQ(camera->clearMode, ClearMode::ColorAndDepth) << height;
    }
    EXPECT_NE(main->HelpCamera(), nullptr) << "the help camera stays once made";

    main->SetCullingMask(0b110);
    EXPECT_EQ(camera->layerMask, 0b110);
    EXPECT_EQ(main->HelpCamera()->layerMask, 0b110);
    main->SetResolution(100, false);
    // Unlike a negative height, zero is taken as it is and the help camera stays in use; only the
    // texture is kept at one pixel or more.
    main->SetResolution(0, false);
    EXPECT_EQ(main->CurrentScreenWidth(), 0);
    EXPECT_EQ(main->RenderTarget()->Size(), (Plinth::PixelSize{1, 1})) << "nothing has no picture";

    main->SetResolution(720, false);
    StepFrames(1);
    EXPECT_FALSE(main->UseHelpCamera()) << "each frame puts back the height that Init took";
}

TEST_F(MainCamera, BothOrdersPutTheHelpCamerasPictureOnTheScreenWhileTheMainCameraDrawsNothingItself) {
    Plinth::Window::OpenOffScreen();
    Make(100, 200);
    camera->layerMask = -1;
    main->SetCullingMask(-1);
    // The picture at full resolution comes first, to show that the scene itself gives red in the
    // middle and blue in the corner.
    const Plinth::Picture full = Plinth::Graphics::CaptureScreen();
    ASSERT_EQ(full.At(50, 100), RED);
    ASSERT_EQ(full.At(2, 2), BLUE);

    for (const bool mali : {false, true}) {
        CMainCamera::s_fixMaliGPU = mali;
        // Forced, so that the new value of the flag is taken up. Of 100 by 200 this leaves 25 by
        // 50, whose middle is the pixel (12, 25) read below.
        main->SetResolution(50, true);
        EXPECT_EQ(camera->clearMode, mali ? ClearMode::ColorAndDepth : ClearMode::Nothing) << mali;
        const Plinth::Picture reduced = Plinth::Graphics::CaptureScreen();
        EXPECT_EQ(reduced.At(50, 100), RED) << mali;
        EXPECT_EQ(reduced.At(2, 2), BLUE) << mali;
        EXPECT_EQ(main->RenderTarget()->ReadBack().At(12, 25), RED) << mali;
        EXPECT_EQ(camera->layerMask, -1) << "the mask is the main camera's again outside its render";
        // The screen's own height ends the reduced filming, so the second round starts from the
        // same state as the first.
        main->SetResolution(200, false);
    }
    CMainCamera::s_fixMaliGPU = false;
    main->DisableMainCamera();
    EXPECT_EQ(camera->clearMode, ClearMode::Nothing);
    // Enabled again before the flag changes, so that the second call starts from a working camera
    // too.
    main->EnableMainCamera();
    CMainCamera::s_fixMaliGPU = true;
    main->DisableMainCamera();
    EXPECT_EQ(camera->clearMode, ClearMode::ColorAndDepth) << "the second order keeps the clear";
}

} // namespace
} // namespace Quill::Render
