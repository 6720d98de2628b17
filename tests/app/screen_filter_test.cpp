/*
 * Adds filter components to the world's camera by script and judges each by how many pixels differ
 * from a capture taken before it. Frames step by hand at a thirtieth of a second, so counts of
 * frames stand for known times. Script globals such as camera, wave and water carry objects from
 * one RunScript call to the next.
 */
#include "app/sample_world.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image_effect.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {
using Plinth::Picture;

// The sample in the world, offline, drawn for real on SDL's driver that needs no display. Its figures idle, so two
// captures a few frames apart differ in some hundred pixels; a filter, or a picture lost on its way, changes far more.
class ScreenFilters : public SampleOnScreen {
protected:
    void EnterWorld() {
        SampleOnScreen::EnterWorld(true);
        // An ASSERT in the base's version returns only from that function, so without this check
        // the script would go on to look for a camera in a world that never came up.
        if (HasFatalFailure())
            return;
        StepFrames(10, 1.0 / 30);
        RunScript("camera = Quill.Engine.CMainCamera.Main.Owner");
    }
};

TEST_F(ScreenFilters, AShockWaveShowsOnTheWorldAndTakesItselfOffAfterEightTenthsOfASecond) {
    EnterWorld();
    const Picture before = Plinth::Graphics::CaptureScreen();
    RunScript("wave = camera:AddComponent('Quill.Engine.CameraControl.CameraFilterDistortionShockWave')");
    StepFrames(3, 1.0 / 30);
    const Picture during = Plinth::Graphics::CaptureScreen();
    const int changed = Changed(before, during);
    EXPECT_GT(changed, before.Width() * before.Height() / 50);

    // After these, 23 frames or about 0.77 seconds have passed and the wave is still on; the 6
    // that follow make 29, about 0.97 seconds, past its end.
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
    // The hotfix comes before the component, so that the filter never gets a material.
    RunScript(R"(
        hotfix(Quill.Engine.CameraControl.WaterWaveFilter, "GenerateMaterial", function() return nil end)
        water = camera:AddComponent('Quill.Engine.CameraControl.WaterWaveFilter'))");
    StepFrames(2, 1.0 / 30);
    EXPECT_TRUE(RunScript<bool>("return water._Material == nil"));
    EXPECT_LT(Changed(before, Plinth::Graphics::CaptureScreen()), before.Width() * before.Height() / 50);

    // With the water off, a change in the picture is the blur's own.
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
