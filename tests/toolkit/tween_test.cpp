/*
 * Runs tweens and button effects against a clock that the tests step by hand, and checks the
 * values they leave on scene objects. A tween comes from a static Begin that takes the object, the
 * seconds to last and the value to end at; StepFrames then moves it on by a number of frames of a
 * given length. The expected values follow from the time stepped, so frame lengths and durations
 * have to change together.
 */
#include "drawing/stage.h"
#include "engine/clock.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/button.h"
#include "toolkit/panel.h"
#include "toolkit/texture.h"
#include "toolkit/tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

using namespace Plinth::Testing;
using Method = ToolkitTweener::Method;
using Style = ToolkitTweener::Style;

class TweenTest : public Stage {
protected:
    TweenTest() { BindToolkit(); }

    SceneObject& Object() {
        SceneObject& object = SceneObject::Create("Tweened");
        StepFrames();
        return object;
    }
};

MATCHER_P(Close, expected, "") {
    return std::abs(arg - expected) < 1e-4F;
}

TEST_F(TweenTest, APositionFollowsItsCurveAndStyleAsTheClockSteps) {
    struct Case {
        Method method;
        Style style;
        float delay;
        double seconds;
        float x;
        bool running;
    };
    // Over one second from x 0 to 1, the position equals the eased progress. EaseInOut at 0.25
    // gives 0.25 - sin(pi / 2) / (2 pi), about 0.091. Loop drops the whole second of 1.25;
    // PingPong is on its way back then, at 2 - 1.25 = 0.75, and runs forward again at 2.25. A
    // delay of 0.5 leaves 0.25 of 0.75 seconds.
    const Case cases[] = {
        {Method::Linear, Style::Once, 0, 0.5, 0.5F, true},
        {Method::Linear, Style::Once, 0, 1.5, 1, false},
        {Method::EaseIn, Style::Once, 0, 0.5, 1 - std::sqrt(0.5F), true},
        {Method::EaseOut, Style::Once, 0, 0.5, std::sqrt(0.5F), true},
        {Method::EaseInOut, Style::Once, 0, 0.25, 0.25F - 1 / (2 * std::numbers::pi_v<float>), true},
        {Method::Linear, Style::Loop, 0, 1.25, 0.25F, true},
        {Method::Linear, Style::PingPong, 0, 1.25, 0.75F, true},
        {Method::Linear, Style::PingPong, 0, 2.25, 0.25F, true},
        {Method::Linear, Style::Once, 0.5F, 0.75, 0.25F, true},
    };
    for (const Case& each : cases) {
        SceneObject& object = Object();
        int finished = 0;
        ToolkitTweenPosition* tween = ToolkitTweenPosition::Begin(object, 1, {1, 0, 0});
        tween->method = each.method;
        tween->style = each.style;
        tween->delay = each.delay;
        tween->ResetToBeginning();
        tween->onFinished.Add([&] { ++finished; });
        // The times are multiples of 0.25, which binary stores exactly, so the cast loses no
        // frame: 2.25 gives 9.
        StepFrames(static_cast<int>(each.seconds / 0.25), 0.25);
        EXPECT_THAT(object.LocalPosition().x, Close(each.x)) << each.seconds;
        EXPECT_EQ(tween->Enabled(), each.running) << each.seconds;
        // Loop and PingPong pass the end without a call and stay enabled; Once calls a single time
        // and switches itself off.
        EXPECT_EQ(finished, each.running ? 0 : 1) << each.seconds;
        object.DestroyImmediate();
    }
}

TEST_F(TweenTest, ScaledTimeMovesATweenOnlyWhenItDoesNotIgnoreTheScale) {
    SceneObject& object = Object();
    SceneObject& other = Object();
    // At half speed, two frames of 0.25 seconds give this tween 0.25 seconds: 1 + 2 * 0.25 = 1.5.
    // The other ignores the scale by default and gets the full 0.5: 1 + 2 * 0.5 = 2.
    ToolkitTweenScale::Begin(object, 1, {3, 3, 3})->ignoreTimeScale = false;
    ToolkitTweenScale::Begin(other, 1, {3, 3, 3});
    Plinth::Clock::SetTimeScale(0.5F);
    StepFrames(2, 0.25);
    EXPECT_THAT(object.LocalScale().x, Close(1.5F));
    EXPECT_THAT(other.LocalScale().x, Close(2));
}

TEST_F(TweenTest, AlphaFadesAWidgetOrAPanelAndAReverseGoesBack) {
    SceneObject& object = Object();
    auto* panel = object.AddComponent<ToolkitPanel>().Get();
    auto* widget = SceneObject::Create("Widget", &object).AddComponent<ToolkitTexture>().Get();
    ToolkitTweenAlpha* fade = ToolkitTweenAlpha::Begin(object, 0.5F, 0);
    // With a duration of 0 the value is there at once, before a frame runs.
    ToolkitTweenAlpha::Begin(widget->Owner(), 0, 0.25F);
    EXPECT_THAT(widget->Alpha(), Close(0.25F));
    StepFrames(1, 0.25);
    EXPECT_THAT(panel->Alpha(), Close(0.5F));
    fade->PlayReverse();
    // The reverse sets out from where the fade stood: 0.5 + 0.125 / 0.5 = 0.75.
    StepFrames(1, 0.125);
    EXPECT_THAT(panel->Alpha(), Close(0.75F));
    StepFrames(2, 0.125);
    EXPECT_THAT(panel->Alpha(), Close(1));
    EXPECT_FALSE(fade->Enabled());
}

// Shows the name it is given, as a sprite would.
class NamedPicture final : public Plinth::Behaviour, public SpriteNamed {
public:
    const std::string& SpriteName() const override { return name; }
    void SetSpriteName(std::string shown) override { name = std::move(shown); }
    void MakePixelPerfect() override { ++snapped; }

    std::string name = "idle";
    int snapped = 0;
};

TEST_F(TweenTest, ButtonsTintScaleAndShowThePictureOfTheirState) {
    SceneObject& object = Object();
    auto* widget = object.AddComponent<ToolkitTexture>().Get();
    widget->SetColor({1, 1, 1, 1});
    auto* picture = object.AddComponent<NamedPicture>().Get();
    auto* button = object.AddComponent<ToolkitButton>().Get();
    button->pressedSprite = "down";
    button->pressed = {0, 0, 0, 1};
    button->duration = 0.5F;
    button->pixelSnap = true;
    auto* scale = object.AddComponent<ToolkitButtonScale>().Get();
    // With hover at 1, a release ends at scale 1 whether it goes back to the hover size or to the
    // object's own.
    scale->hover = {1, 1, 1};
    scale->pressed = {0.8F, 0.8F, 1};
    StepFrames();

    using State = ToolkitButtonColor::State;
    struct Step {
        // Plain function pointers, so the lambdas capture nothing and get both components as
        // arguments.
        void (*act)(ToolkitButton&, ToolkitButtonScale&);
        State state;
        float red;
        float scaleX;
        const char* picture;
    };
    const Step steps[] = {
        {[](ToolkitButton& b, ToolkitButtonScale& s) { b.OnPress(true), s.OnPress(true); }, State::Pressed, 0, 0.8F,
         "down"},
        {[](ToolkitButton& b, ToolkitButtonScale& s) { b.OnPress(false), s.OnPress(false); }, State::Normal, 1, 1,
         "idle"},
        {[](ToolkitButton& b, ToolkitButtonScale&) { b.SetIsEnabled(false); }, State::Disabled, 0.5F, 1, "idle"},
        // A disabled button ignores the pointer.
        {[](ToolkitButton& b, ToolkitButtonScale&) { b.OnPress(true); }, State::Disabled, 0.5F, 1, "idle"},
    };
    for (const Step& each : steps) {
        each.act(*button, *scale);
        StepFrames(1, 0.25);
        // Half way, then there.
        StepFrames(1, 0.25);
        EXPECT_EQ(button->GetState(), each.state);
        EXPECT_THAT(widget->Color().r, Close(each.red));
        EXPECT_THAT(object.LocalScale().x, Close(each.scaleX));
        EXPECT_EQ(picture->name, each.picture);
    }
    // The tints changed the widget's colour but not the default that the normal state returns to.
    EXPECT_EQ(button->DefaultColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(picture->snapped, 3);
}

} // namespace
} // namespace Vellum
