/*
 * Checks that an effect light works out its colours, direction and place on its timeline, and that
 * the results reach the engine's global shader values. The light writes into the shared command
 * buffer as frames step, and a commit passes the values on, so a test must step first and commit
 * afterwards. The clock moves by hand, which makes the timeline positions predictable. The point
 * light's colour is asked for directly and needs no commit.
 */
#include "engine/clock.h"
#include "engine/graphics/shader_values.h"
#include "engine/scene_object.h"
#include "render/bindings/bindings.h"
#include "render/effect_light.h"
#include "render/global_shader_command_buffer.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Quill::Render {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using Plinth::ShaderValues;
using Plinth::Vector4;

// What the cache handed the engine, read back from its engine-wide values; colours go out in the gamma space, so
// the linear space keeps them as they were written.
class EffectLights : public testing::Test {
protected:
    EffectLights() {
        BindRender();
        ShaderValues::SetActiveColorSpace(Plinth::ColorSpace::Linear);
        Plinth::Clock::StepByHand();
    }

    static std::optional<Vector4> Pushed(std::string_view name) {
        return ShaderValues::Globals().Get(ShaderValues::PropertyToID(name));
    }

    EffectLight& Light() {
        SceneObject& object = SceneObject::Create("Light");
        return *object.AddComponent<EffectLight>();
    }
};

TEST_F(EffectLights, DefaultsPublishTheirColoursTimesTheirIntensitiesAndTheWayAgainstTheObjectsFacing) {
    Light();
    StepFrames(1);
    // The buffer limits how often it pushes, so time has to pass or the commit could fall inside
    // the interval.
    Plinth::Clock::Sleep(0.1);
    GlobalShaderCommandBuffer::Commit();
    // Alpha is scaled by the intensity like the other three channels.
    EXPECT_EQ(Pushed("_FXLightColor"), (Vector4{0.6F, 0.6F, 0.6F, 0.6F}));
    EXPECT_EQ(Pushed("_FXLightAmbient"), (Vector4{0.5F, 0.5F, 0.5F, 0.5F}));
    EXPECT_EQ(Pushed("_FXSimpleLight"), (Vector4{1, 1, 1, 1}));
    // An object that is not turned faces along +z, so the published way is -z, with w at 0.
    EXPECT_EQ(Pushed("_FXLightDir"), (Vector4{0, 0, -1, 0}));
}

TEST_F(EffectLights, ATimelineWaitsItsDelayRunsItsLengthAndHoldsOrWraps) {
    struct Case {
        bool loop;
        float after;
        float position;
    };
    // The delay of 1 s comes off first. After 2.9 s the place is 1.9; after 3.5 s it would be 2.5,
    // which is held at the length of 2 or, in a loop, wraps to 0.5.
    for (const Case& each : {Case{false, 2.9F, 1.9F}, Case{false, 3.5F, 2}, Case{true, 3.5F, 0.5F}}) {
        EffectLight& light = Light();
        light.useChangeLight = true;
        light.delayStartTime = 1;
        light.durationTime = 2;
        light.useLoop = each.loop;
        light.Reset();
        // Rounding keeps the step count exact, 29 or 35, where truncating a float product could
        // lose a step.
        for (int step = 0; step < static_cast<int>(std::lround(each.after * 10)); ++step)
            StepFrames(1, 0.1);
        // The tolerance is just over one step of 0.1 s.
        EXPECT_NEAR(light._startTime, each.position, 0.11F) << each.loop << " " << each.after;
        light.Owner().DestroyImmediate();
    }
}

TEST_F(EffectLights, ALoopOfNoLengthStaysAtItsStartAndSaysSoOnce) {
    EffectLight& light = Light();
    light.useChangeLight = true;
    light.useLoop = true;
    light.pointLightColor = {1, 0.5F, 0.25F, 1};
    light.intensityOverParticleLife.keys = {{0, 1}, {1, 1}};
    const auto log = New<LogCapture>();
    StepFrames(5, 0.1);
    EXPECT_EQ(light._startTime, 0);
    EXPECT_THAT(log->warnings, testing::ElementsAre(testing::HasSubstr("loops over a timeline of 0 s")));
    // Place 0 divided by length 0 would give NaN, and that would spread into the colour.
    const Plinth::Color color = light.GetPointLightColor();
    EXPECT_FALSE(std::isnan(color.r));
    // Green is 0.5, doubled by the default intensity, times 1 from the curve.
    EXPECT_FLOAT_EQ(color.g, 1);
}

} // namespace
} // namespace Quill::Render

namespace Quill::Render {
namespace {

TEST_F(EffectLights, ThePointLightTakesTheGradientAndCurveAtItsPlaceOnTheTimeline) {
    EffectLight& light = Light();
    light.pointLightColor = {1, 1, 1, 1};
    EXPECT_EQ(light.GetPointLightColor(), (Plinth::Color{2, 2, 2, 2}));
    light.useChangeLight = true;
    light.durationTime = 2;
    light._startTime = 1;
    // Place 1 of 2 s is 0.5 on both curves: the gradient gives (0.5, 0.5, 0.5, 1) and the
    // intensity curve 2. With the default doubling, red is 0.5 * 2 * 2 = 2 and alpha 1 * 2 * 2 =
    // 4.
    light.colorOverParticleLife.keys = {{0, {1, 1, 1, 1}}, {1, {0, 0, 0, 1}}};
    light.intensityOverParticleLife.keys = {{0, 1}, {1, 3}};
    // Halfway: half the colour, twice the intensity.
    EXPECT_EQ(light.GetPointLightColor(), (Plinth::Color{2, 2, 2, 4}));
    // A single key has no neighbour to blend with, so its colour also holds before its own time.
    EXPECT_EQ(RunScript<float>("local gradient = Quill.Engine.EffectColorGradient() "
                               "local key = Quill.Engine.EffectColorGradient.Key() key.time = 1 "
                               "key.color = Plinth.Color(0.25, 0, 0, 1) gradient.keys = { key } "
                               "return gradient:Evaluate(0.5).r"),
              0.25F);
}

} // namespace
} // namespace Quill::Render
