/*
 * Checks the quads that cover a window's area in front of the scene while that window is shown.
 * The tests broadcast show and hide events, step a frame so that the manager rebuilds its quads,
 * then read pixels of a small off-screen picture: green is the scene, red the cover. The material
 * and the enabling switch are static and outlive a test, so the fixture sets the first anew and
 * the tests that turn the second off turn it on again. The tests at the end check the rectangle
 * and depth arithmetic without drawing.
 */
#include "core/event_manager.h"
#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/window.h"
#include "engine/screen.h"
#include "render/bindings/bindings.h"
#include "render/pre_draw_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::Render {
namespace {

using namespace Testing;
using Plinth::Pixel;
using Plinth::SceneObject;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};

// The handler runs within the broadcast, so dynWindows changes at once, while the quads need
// another frame.
void Announce(bool shown, const std::string& name) {
    Core::EventManager::Broadcast(Core::EnumEventType::ShowUIPreDraw, shown, name);
}

// A 16:9 screen of 160 by 90 pixels drawn off screen, where the world's camera sees a green wall five units away and
// the pre-draw material is plain red.
class PreDraw : public testing::Test {
protected:
    PreDraw() {
        Plinth::Screen::width = 160;
        Plinth::Screen::height = 90;
        Plinth::Window::OpenOffScreen();
        SceneObject& eye = SceneObject::Create("Main Camera");
        eye.AddComponent<Plinth::Camera>()->farPlane = 200;
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetPosition({0, 0, 5});
        // The mesh runs from -1 to 1, so this makes a wall 40 units wide and high, far more than
        // the camera sees from five units away.
        wall.SetLocalScale({20, 20, 1});
        auto renderer = wall.AddComponent<Plinth::MeshRenderer>();
        renderer->mesh = New<Plinth::Mesh>();
        renderer->mesh->SetVertices({{{-1, -1, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, {{-1, 1, 0}}});
        renderer->mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        renderer->material = New<Plinth::Material>();
        renderer->material->color = {0, 1, 0, 1};
        red->color = {1, 0, 0, 1};
        CPreDrawMgr::s_PreDrawMaterial = red;
        SceneObject& host = SceneObject::Create("PreDraw");
        // The host is off while the component is added, so that MainCameraGO is set before the
        // manager first becomes active.
        host.SetActive(false);
        mgr = host.AddComponent<CPreDrawMgr>().Get();
        mgr->MainCameraGO = &eye;
        host.SetActive(true);
        StepFrames(1);
    }
    ~PreDraw() override { Plinth::Application::Shutdown(); }

    // Between the quad of a 0.1 to 0.8 window and the edge of the screen.
    static Pixel Inside() { return Plinth::Graphics::CaptureScreen().At(40, 30); }
    static Pixel Outside() { return Plinth::Graphics::CaptureScreen().At(150, 85); }
    // The quad object is made on demand, so it may be missing as well as inactive.
    bool Shown() const { return mgr->rectPreDrawGO && mgr->rectPreDrawGO->ActiveSelf(); }

    Ref<Plinth::Material> red = New<Plinth::Material>();
    Handle<CPreDrawMgr> mgr;
};

TEST_F(PreDraw, AListedWindowIsCoveredInFrontOfTheSceneWhileItIsShown) {
    EXPECT_EQ(Inside(), GREEN);
    // A window announced twice is listed once, and LoginWnd, which has no row in the table, is not
    // listed at all.
    Announce(true, "PackageWnd");
    Announce(true, "PackageWnd");
    Announce(true, "LoginWnd");
    StepFrames(1);
    EXPECT_EQ(mgr->dynWindows, (std::vector<std::string>{"PackageWnd"}));
    EXPECT_EQ(Inside(), RED);
    EXPECT_EQ(Outside(), GREEN);
    EXPECT_TRUE(Shown());

    // Shows are not counted: one hide undoes the two shows above.
    Announce(false, "PackageWnd");
    StepFrames(1);
    EXPECT_TRUE(mgr->dynWindows.empty());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Inside(), GREEN);
}

TEST_F(PreDraw, TheListIsKeptWhileSwitchedOffAndEmptiedWhenASceneIsSetUp) {
    CPreDrawMgr::m_bEnableRectPreDraw = false;
    Announce(true, "MiniMapPopWnd");
    Announce(true, "TaskWnd");
    StepFrames(1);
    EXPECT_EQ(mgr->dynWindows.size(), 2U);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Inside(), GREEN);

    // The windows announced while it was off were remembered, so the next frame covers them
    // without a new event. The switch is static and must be on again for later tests.
    CPreDrawMgr::m_bEnableRectPreDraw = true;
    StepFrames(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Plinth::Graphics::CaptureScreen().At(150, 80), GREEN);
    // Both quads are in the one mesh: the larger reaches past the smaller.
    EXPECT_EQ(Plinth::Graphics::CaptureScreen().At(134, 70), RED);

    Core::EventManager::Broadcast(Core::EnumEventType::RenderSceneInit);
    StepFrames(1);
    EXPECT_TRUE(mgr->dynWindows.empty());
    EXPECT_FALSE(Shown());

    // Disabled, it hears nothing.
    mgr->SetEnabled(false);
    Announce(true, "TaskWnd");
    EXPECT_TRUE(mgr->dynWindows.empty());
}

TEST_F(PreDraw, WithoutAMaterialNothingIsMadeAndTheGapIsLoggedOnce) {
    const LogCapture log;
    CPreDrawMgr::s_PreDrawMaterial = nullptr;
    Announce(true, "PackageWnd");
    // Three frames without a material would give three errors if the gap were logged on each.
    StepFrames(3);
    EXPECT_EQ(mgr->rectPreDrawGO.Get(), nullptr);
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(Inside(), GREEN);

    // The window is still listed, so a material that arrives late is picked up on the next frame.
    CPreDrawMgr::s_PreDrawMaterial = red;
    StepFrames(1);
    EXPECT_EQ(Inside(), RED);
    // The quads draw with a copy, so the shared material is not theirs to change.
    EXPECT_NE(mgr->rectPreDrawGO->GetComponent<Plinth::MeshRenderer>()->material.Get(), red.Get());
}

TEST_F(PreDraw, UpdateRectMovesAListedRowUntilTheNextInit) {
    // The row now spans 0.6 to 0.9 of the screen, pixels 96 to 144 across and 54 to 81 down. That
    // leaves out (40, 30) and takes in (120, 70).
    CPreDrawMgr::UpdateRect("PackageWnd", 0.6F, 0.6F, 0.3F, 0.3F);
    CPreDrawMgr::UpdateRect("LoginWnd", 0, 0, 1, 1);
    EXPECT_FALSE(mgr->rectPreDrawDefList.contains("LoginWnd"));
    Announce(true, "PackageWnd");
    StepFrames(1);
    EXPECT_EQ(Inside(), GREEN);
    EXPECT_EQ(Plinth::Graphics::CaptureScreen().At(120, 70), RED);

    // Init restores the table's rows but leaves the list of shown windows, so PackageWnd is drawn
    // at its old place without being announced again.
    mgr->Init();
    EXPECT_EQ(mgr->rectPreDrawDefList.size(), 63U);
    StepFrames(1);
    EXPECT_EQ(Inside(), RED);
}

TEST_F(PreDraw, ScriptsSwitchItAndMoveRowsAndAReplacedHandlerIsWhatTheEventReaches) {
    BindRender();
    RunScript(R"(
        local Mgr = Quill.Engine.CPreDrawMgr
        Mgr.UpdateRect("PackageWnd", 0.6, 0.6, 0.3, 0.3)
        Mgr.Inst:onShowUIPreDraw(true, "PackageWnd")
        assert(Mgr.Inst.dynWindows[0] == "PackageWnd")
        Mgr.m_bEnableRectPreDraw = false
    )");
    StepFrames(1);
    EXPECT_FALSE(Shown());
    EXPECT_THAT(ScriptError("Quill.Engine.CPreDrawMgr.UpdateRect({}, 0, 0, 1, 1)"), testing::HasSubstr("UpdateRect"));

    RunScript(R"(
        heard = nil
        hotfix(Quill.Engine.CPreDrawMgr, "onShowUIPreDraw", function(self, shown, name) heard = name end)
    )");
    // The event reaches the script's function in place of the C++ handler, so TaskWnd is heard but
    // not listed, and PackageWnd stays the one entry.
    Announce(true, "TaskWnd");
    EXPECT_EQ(RunScript<std::string>("return heard"), "TaskWnd");
    EXPECT_EQ(mgr->dynWindows.size(), 1U);
    CPreDrawMgr::m_bEnableRectPreDraw = true;
}

TEST(PreDrawShape, RowsAreFittedToScreensOfOtherShapes) {
    struct Case {
        int width, height;
        float left, top, width_, height_;
    };
    // Rows are laid out for 16:9 and shrink about the centre along the axis that is too long. At
    // 2340 by 1080 the factor is 1.778 / 2.167 = 0.8205, so the width is 0.8 * 0.8205 = 0.656 and
    // left is 0.5 - 0.4 * 0.8205 = 0.172. At 2048 by 1536 the height shrinks by 0.75, to 0.6.
    const Case cases[] = {
        {2340, 1080, 0.172F, 0.1F, 0.656F, 0.8F},
        {2048, 1536, 0.1F, 0.2F, 0.8F, 0.6F},
    };
    for (const Case& each : cases) {
        Plinth::Screen::width = each.width;
        Plinth::Screen::height = each.height;
        const PreDrawDef row("MiniMapPopWnd", 0.1F, 0.1F, 0.8F, 0.8F);
        PreDrawDef def = row;
        CPreDrawMgr::AdaptScreenRatio(row, def);
        EXPECT_NEAR(def.left, each.left, 0.001F) << each.width;
        EXPECT_NEAR(def.top, each.top, 0.001F) << each.width;
        EXPECT_NEAR(def.width, each.width_, 0.001F) << each.width;
        EXPECT_NEAR(def.height, each.height_, 0.001F) << each.width;
    }
}

TEST(PreDrawShape, TheNearClipTakenAsDeviceDepthLiesJustBeyondTheNearPlane) {
    SceneObject& eye = SceneObject::Create("Eye");
    auto camera = eye.AddComponent<Plinth::Camera>();
    camera->nearPlane = 0.3F;
    camera->farPlane = 200;
    // The third component is a device depth from -1 to 1, not a distance. With planes at 0.3 and
    // 200, depth 0.3 lies at 2 * 0.3 * 200 / (200.3 - 0.3 * 199.7) = 0.855.
    const Plinth::Vector3 middle = CPreDrawMgr::NormalizedViewportToWorldPoint(*camera, {0.5F, 0.5F, 0.3F});
    EXPECT_NEAR(middle.z, 0.855F, 0.001F);
    const Plinth::Vector3 back = CPreDrawMgr::WorldToNormalizedViewportPoint(*camera, middle);
    EXPECT_NEAR(back.x, 0.5F, 1E-4F);
    EXPECT_NEAR(back.z, 0.3F, 1E-4F);

    camera->orthographic = true;
    // Without perspective depth is linear, and -1 is the near plane itself.
    EXPECT_NEAR(CPreDrawMgr::NormalizedViewportToWorldPoint(*camera, {0, 0, -1}).z, 0.3F, 1E-4F);
    Plinth::Application::Shutdown();
}

} // namespace
} // namespace Quill::Render
