#include "app/program.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image_effect.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace Quill::Testing {
namespace {

namespace fs = std::filesystem;
using Plinth::Picture;

// The sample in the world, offline, drawn for real on SDL's driver that needs no display. Its figures idle, so two
// captures a few frames apart differ in some hundred pixels; a filter, or a picture lost on its way, changes far more.
class ScreenFilters : public testing::Test {
protected:
    ScreenFilters() {
        Plinth::Clock::StepByHand();
        Options options;
        options.content = fs::path(QUILL_SAMPLE_SITE).parent_path().parent_path() / "bin/content";
        options.home = home.Path();
        options.settings = {"update.server=", "game.server=", "update.ask=false"};
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        StartProgram(options);
    }
    ~ScreenFilters() override { Plinth::Application::Shutdown(); }

    void EnterWorld() {
        ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleLogin ~= nil"); }, 1.0 / 30));
        RunScript("SampleWorld.holdBack = true; SampleLogin:Enter()");
        ASSERT_TRUE(StepUntil(
            [] {
                return RunScript<bool>("return SampleHome ~= nil and SampleWorld.current ~= nil and "
                                       "SampleWorld.current:IsReady()");
            },
            1.0 / 30));
        StepFrames(10, 1.0 / 30);
        RunScript("camera = Quill.Engine.CMainCamera.Main.Owner");
    }

    static int Changed(const Picture& before, const Picture& after) {
        int changed = 0;
        for (int y = 0; y < before.Height(); ++y) {
            for (int x = 0; x < before.Width(); ++x) {
                const Plinth::Pixel a = before.At(x, y);
                const Plinth::Pixel b = after.At(x, y);
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12 ? 1 : 0;
            }
        }
        return changed;
    }

    const TempDir home;
};

TEST_F(ScreenFilters, AShockWaveShowsOnTheWorldAndTakesItselfOffAfterEightTenthsOfASecond) {
    EnterWorld();
    const Picture before = Plinth::Graphics::CaptureScreen();
    RunScript("wave = camera:AddComponent('Quill.Engine.CameraControl.CameraFilterDistortionShockWave')");
    StepFrames(3, 1.0 / 30);
    const Picture during = Plinth::Graphics::CaptureScreen();
    const int changed = Changed(before, during);
    EXPECT_GT(changed, before.Width() * before.Height() / 50);

    StepFrames(20, 1.0 / 30);
    EXPECT_TRUE(RunScript<bool>("return camera:GetComponent('Quill.Engine.CameraControl."
                                "CameraFilterDistortionShockWave') ~= nil"));
    StepFrames(6, 1.0 / 30);
    EXPECT_TRUE(RunScript<bool>("return camera:GetComponent('Quill.Engine.CameraControl."
                                "CameraFilterDistortionShockWave') == nil"));
    EXPECT_LT(Changed(before, Plinth::Graphics::CaptureScreen()), changed / 20);
    EXPECT_EQ(Plinth::Graphics::TemporariesInUse(), 0U);
}

TEST_F(ScreenFilters, AWaterWaveWithoutItsShaderPassesThePictureUnchangedAndABlurSoftensIt) {
    EnterWorld();
    const Picture before = Plinth::Graphics::CaptureScreen();
    RunScript(R"(
        hotfix(Quill.Engine.CameraControl.WaterWaveFilter, "GenerateMaterial", function() return nil end)
        water = camera:AddComponent('Quill.Engine.CameraControl.WaterWaveFilter'))");
    StepFrames(2, 1.0 / 30);
    EXPECT_TRUE(RunScript<bool>("return water._Material == nil"));
    EXPECT_LT(Changed(before, Plinth::Graphics::CaptureScreen()), before.Width() * before.Height() / 50);

    RunScript(R"(
        water.Enabled = false
        blur = camera:AddComponent('CameraFilterGaussianBlur'))");
    StepFrames(2, 1.0 / 30);
    EXPECT_TRUE(RunScript<bool>("return blur.m_material ~= nil"));
    EXPECT_GT(Changed(before, Plinth::Graphics::CaptureScreen()), 100);
    RunScript("blur.Enabled = false");
    StepFrames(1, 1.0 / 30);
    EXPECT_TRUE(RunScript<bool>("return blur.m_material == nil"));
    EXPECT_LT(Changed(before, Plinth::Graphics::CaptureScreen()), before.Width() * before.Height() / 50);
}

} // namespace
} // namespace Quill::Testing
