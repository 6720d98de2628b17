/*
 * Runs the timed and the blur camera filters against a PassRecorder and checks the inputs they
 * set, when they remove themselves and what they release. The fixture steps the clock by hand;
 * Frame advances it, moves the tick manager as far and then draws, so filter inputs and removal
 * timers follow the same simulated time. FilterDraw reads the recorded draws, which each Frame
 * replaces.
 */
#include "core/tick_mgr.h"
#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image_effect.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "render/bindings/bindings.h"
#include "render/camera_filters.h"
#include "render/pass_recorder.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <gmock/gmock.h>

namespace Quill::Render {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using Plinth::Vector4;
using Render::CameraControl::CameraFilterDistortionShockWave;
using Render::CameraControl::CameraFilterGaussianBlur;
using Render::CameraControl::WaterWaveFilter;

// A camera with filters, drawn by hand after each frame through a device that notes what the filters set. A test
// shader stands in for each of the game's, which are not here.
class ScreenFilters : public testing::Test {
protected:
    ScreenFilters() {
        BindRender();
        Plinth::Clock::StepByHand();
        // The device is handed out through a callback that captures the fixture; the member is
        // initialized before this body runs.
        Plinth::Graphics::SetDeviceSource([this] { return device; });
        Core::CTickMgr::Init(33);
        eye.AddComponent<Plinth::Camera>();
    }

    // A frame of `seconds`, then the timers moved as far, then the drawing; what a timer destroys goes at the end of
    // the next frame.
    void Frame(double seconds = 0.1) {
        // The order counts: the filters advance, then their timers, and clearing the draws just
        // before DrawWindow leaves the draws of this frame alone in the list.
        StepFrames(1, seconds);
        Core::CTickMgr::OnTick(static_cast<std::uint32_t>(seconds * 1000));
        device->draws.clear();
        Plinth::Graphics::DrawWindow();
    }
    static Ref<Plinth::Shader> Shader() {
        return New<Plinth::Shader>(
            "name = Test/Filter\n[fragment]\nvoid main() { o_Color = texture(u_Texture, v_Uv); }");
    }
    // What the filter's own draw was given: the one before the picture is laid over the screen.
    const PassRecorder::Drawn& FilterDraw() const { return device->draws.at(device->draws.size() - 2); }

    const Ref<PassRecorder> device = New<PassRecorder>();
    SceneObject& eye = SceneObject::Create("Eye");
};

TEST_F(ScreenFilters, AShockWaveSetsItsInputsEachFrameAndIsGoneAfterEightTenthsOfASecondDisabledOrNot) {
    const Handle<CameraFilterDistortionShockWave> wave = eye.AddComponent<CameraFilterDistortionShockWave>();
    StepFrames(1);
    wave->SCShader = Shader();
    Frame();
    // A reference into the recorder's list: the next Frame clears it, so it must not be used after
    // the wave is disabled below.
    const PassRecorder::Drawn& drawn = FilterDraw();
    // The time starts at 1 and the one drawn frame adds 0.1.
    EXPECT_FLOAT_EQ(drawn.Input("_TimeX").x, 1.1F);
    EXPECT_EQ(drawn.Input("_Value").x, 0.5F);
    EXPECT_EQ(drawn.Input("_Value2").x, 0.5F);
    EXPECT_EQ(drawn.Input("_Value3").x, 0.8F);
    EXPECT_EQ(drawn.Input("_Value4").x, 1);
    EXPECT_EQ(drawn.Input("_ScreenResolution"),
              (Vector4{static_cast<float>(Plinth::Screen::width), static_cast<float>(Plinth::Screen::height), 0, 0}));

    // Disabling drops the material at once, but the removal timer hangs on the tick manager and
    // keeps running.
    wave->SetEnabled(false);
    EXPECT_FALSE(wave->SCMaterial);
    // With the Frame before the disabling this makes 700 ms of ticks, short of the 800 at which
    // the wave is removed. The next Frame reaches 800, and the destruction follows in a later
    // step.
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_TRUE(wave);
    Frame();
    Frame();
    StepFrames(1);
    EXPECT_FALSE(wave);
    EXPECT_EQ(Plinth::Graphics::TemporariesInUse(), 0U);
}

TEST_F(ScreenFilters, ShockWaveTimeWrapsToZeroPastAHundred) {
    const Handle<CameraFilterDistortionShockWave> wave = eye.AddComponent<CameraFilterDistortionShockWave>();
    StepFrames(1);
    wave->SCShader = Shader();
    Frame();
    // One frame of 0.1 takes this to 100.05, past the limit, and the time restarts at 0 rather
    // than at the remainder.
    wave->TimeX = 99.95F;
    Frame();
    EXPECT_EQ(wave->TimeX, 0);
}

TEST_F(ScreenFilters, AWaterWaveRunsOutFromWhereItWasLastEnabled) {
    const Handle<WaterWaveFilter> water = eye.AddComponent<WaterWaveFilter>();
    water->shader = Shader();
    for (int i = 0; i < 10; ++i)
        Frame();
    // Ten frames of 0.1 at 0.7 a second.
    EXPECT_NEAR(FilterDraw().Input("_curWaveDis").x, 0.7F, 1e-4F);
    EXPECT_EQ(FilterDraw().Input("_distanceFactor").x, 60);
    EXPECT_EQ(FilterDraw().Input("_timeFactor").x, -30);

    water->SetEnabled(false);
    Frame();
    water->SetEnabled(true);
    Frame();
    // One frame's worth again: the wave starts over when the filter is enabled.
    EXPECT_NEAR(FilterDraw().Input("_curWaveDis").x, 0.07F, 1e-4F);
    // The removal does not start over. After 16 Frames in all, the disabled one included, the
    // filter is still there, and it goes soon after the next, although it was enabled again only
    // six Frames before.
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_TRUE(water);
    Frame();
    StepFrames(1);
    EXPECT_FALSE(water);
}

TEST_F(ScreenFilters, ScriptsCancelATimedFiltersRemovalThroughItsTickAction) {
    const Handle<CameraFilterDistortionShockWave> wave = eye.AddComponent<CameraFilterDistortionShockWave>();
    const Handle<WaterWaveFilter> water = eye.AddComponent<WaterWaveFilter>();
    StepFrames(1);
    SetGlobal("wave", wave.Get());
    SetGlobal("water", water.Get());
    // Calling _tickAction cancels the pending removal. The 20 Frames after it are 2 seconds,
    // longer than either filter lives in the tests above.
    RunScript("wave._tickAction() water._tickAction()");
    for (int i = 0; i < 20; ++i)
        Frame();
    StepFrames(1);
    EXPECT_TRUE(wave);
    EXPECT_TRUE(water);
}

TEST_F(ScreenFilters, ABlurWithItsDefaultsSetsRadiusTwoAndSizeTwoHundredFiftySixAndLetsItsMaterialGoWhenDisabled) {
    const Handle<CameraFilterGaussianBlur> blur = eye.AddComponent<CameraFilterGaussianBlur>();
    StepFrames(1);
    blur->SCShader = Shader();
    Frame();
    EXPECT_EQ(FilterDraw().Input("_BlurRadius").x, 2);
    EXPECT_EQ(FilterDraw().Input("_TextureSize").x, 256);
    // Holding a Ref keeps the object readable, so IsAlive can tell that the filter destroyed the
    // material and did not merely let go of it.
    const Ref<Plinth::Material> material = blur->m_material;
    blur->SetEnabled(false);
    EXPECT_FALSE(material->IsAlive());
    blur->SetEnabled(true);
    // The material is made anew for the first drawing after enabling.
    Frame();
    EXPECT_TRUE(blur->m_material && blur->m_material->IsAlive());
}

} // namespace
} // namespace Quill::Render
