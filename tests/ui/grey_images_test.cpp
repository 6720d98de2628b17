/*
 * Draws a red image through two UI shaders and checks, by captured pixels, that it turns grey,
 * then red, then grey again. The fixture sets up a small off-screen window, a window manager and
 * one textured object inside a panel. The test ships a material through the held loader, lets the
 * image load it and reads the middle pixel after each change.
 */
#include "base/files.h"
#include "engine/bindings/bindings.h"
#include "engine/bundle.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/window.h"
#include "engine/screen.h"
#include "toolkit/panel.h"
#include "toolkit/texture.h"
#include "ui/image_stage.h"
#include "ui/ui_texture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Quill::UI {
namespace {

using Plinth::Pixel;
using Plinth::SceneObject;

// Near enough for drivers that round differently.
MATCHER_P(Near, expected, "") {
    // Alpha is not compared. Each colour channel may be off by 3 either way, so 80 passes for 77
    // and 81 does not.
    const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    return close(arg.r, expected.r) && close(arg.g, expected.g) && close(arg.b, expected.b);
}

// A red icon on the sample's UI shader, in the middle of a UI root of 1080 by 1920 over a screen of a quarter of that,
// drawn off screen.
class GreyImages : public testing::Test {
protected:
    GreyImages() {
        Plinth::Screen::width = 270;
        Plinth::Screen::height = 480;
        Plinth::Window::OpenOffScreen();
        Plinth::BindEngine();
        BindUI();
        const std::filesystem::path shaders = std::filesystem::path(QUILL_SAMPLE_DIR) / "assets/res/shader.assetbundle";
        std::vector<Plinth::ZipEntry> files = {{"root.prefab", R"({
            "name": "UIRoot",
            "components": [{ "class": "ToolkitRoot", "scalingStyle": "Constrained", "manualWidth": 1080,
                             "manualHeight": 1920 },
                           { "class": "Plinth.Camera", "orthographic": true, "orthographicSize": 1,
                             "nearPlane": -10, "farPlane": 10, "backgroundColor": [0, 0, 0, 1] },
                           { "class": "ToolkitCamera" }],
            "children": [{ "name": "Panel", "components": [{ "class": "ToolkitPanel" }],
                           "children": [{ "name": "Icon" }] }] })"}};
        for (const char* shader : {"transparent_colored.shader", "transparent_colored_cut.shader"})
            files.push_back({shader, ReadFile(shaders / shader)});
        bundle = Plinth::Bundle::LoadFromMemory(Plinth::WriteBundle(files));
        root = bundle->LoadAsset<SceneObject>("root.prefab")->Instantiate();
        manager = StartWindowManager(*root, content.Path());
        // The member initialiser makes `loader` before this body runs, so there is an object to
        // register.
        Resources::CResourceMgr::Inst().RegisterLoader(*loader);

        icon = root->Find("Panel/Icon");
        widget = icon->AddComponent<Vellum::ToolkitTexture>();
        // The screen is 270 pixels for 1080 units, so 200 units cover 50 pixels and the middle
        // pixel lies well inside the icon.
        widget->SetDimensions(200, 200);
        image = icon->AddComponent<CUITexture>();
    }
    // The body runs before the members are destroyed, so the loader and the temporary folder still
    // exist while the engine shuts down.
    ~GreyImages() override { Plinth::Application::Shutdown(); }

    static Pixel Middle() {
        // A change shows in the capture only once a frame has been drawn with it.
        Testing::StepFrames(1);
        return Plinth::Graphics::CaptureScreen().At(135, 240);
    }

    Testing::TempDir content;
    Ref<Plinth::Bundle> bundle;
    Ref<SceneObject> root;
    Ref<CUIManager> manager;
    Ref<HeldAssets> loader = New<HeldAssets>();
    SceneObject* icon = nullptr;
    Ref<Vellum::ToolkitTexture> widget;
    Ref<CUITexture> image;
};

TEST_F(GreyImages, AnImageMovedBehindItsPanelIsDrawnGrey) {
    for (const std::string_view shader : {CUITexture::Transparent_Colored, CUITexture::Quill_Transparent_Colored}) {
        SCOPED_TRACE(shader);
        const std::string path = "UI/Texture/Skill/Material/red.mat";
        loader->Material(path, {1, 0, 0, 1});
        // `Material` holds back both the material and its picture. Releasing the material is
        // enough, since it already refers to the picture. Each pass ships the path anew, which
        // holds it again.
        loader->Release(path);
        image->LoadMaterialAndClip(path, true, std::nullopt, std::string(shader));
        Testing::StepFrames(12);
        ASSERT_NE(widget->Material(), nullptr);
        ASSERT_EQ(widget->Material()->ShaderName(), shader);
        // In the first pass nothing has called `ShowGrey` yet, so this grey comes from the load
        // itself.
        EXPECT_THAT(Middle(), Near(Pixel{77, 77, 77, 255}));
        image->ShowGrey(false);
        EXPECT_THAT(Middle(), Near(Pixel{255, 0, 0, 255}));
        image->ShowGrey(true);
        EXPECT_THAT(Middle(), Near(Pixel{77, 77, 77, 255}));
    }
}

} // namespace
} // namespace Quill::UI
