#include "app/sample_world.h"
#include "engine/graphics/graphics.h"
#include "engine/input.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <gmock/gmock.h>

#include <string>

namespace Quill::Testing {
namespace {

using Plinth::Pixel;
using Plinth::TouchPhase;
using Plinth::Vector2;

// A point of a button's own picture, left of its caption, in screen pixels.
constexpr const char* SPOT = R"(
    function Spot(object)
        local sprite = object:GetComponent("ToolkitSprite")
        local at = object:TransformPoint(Plinth.Vector3(-sprite.width * 0.42, 0, 0))
        local half = Plinth.Screen.Height / 2
        return Plinth.Vector2(Plinth.Screen.Width / 2 + at.x * half, half + at.y * half)
    end)";

// Far from every button of the sample: the top left corner.
constexpr Vector2 AWAY{2, 2};

int Distance(Pixel one, Pixel other) {
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
}

int Brightness(Pixel pixel) {
    return pixel.r + pixel.g + pixel.b;
}

// The sample on screen, with a mouse: its buttons answer the pointer as a player's mouse moves and presses it.
class ButtonFeedback : public SampleOnScreen {
protected:
    ButtonFeedback() { RunScript(SPOT); }

    // The drawn colour under a mouse at `at`, once the button's fade is over.
    static Pixel Mouse(Vector2 at, Vector2 look, std::optional<TouchPhase> button = {}) {
        Plinth::Input::InjectMouse(at);
        if (button)
            Plinth::Input::InjectTouch({Plinth::Input::MOUSE_FINGER, *button, at});
        StepFrames(12, 1.0 / 30);
        return Plinth::Graphics::CaptureScreen().At(static_cast<int>(look.x), static_cast<int>(look.y));
    }

    // Hovers, presses, drags off and lets go of the button that `object` names, and checks what each step draws. A
    // tab shows its press by its selected face, which another test reads; here only its hover counts.
    static void Feel(const std::string& object, bool isTab = false) {
        SCOPED_TRACE(object);
        const Vector2 spot{RunScript<float>("return Spot(" + object + ").x"),
                           RunScript<float>("return Spot(" + object + ").y")};
        const Pixel normal = Mouse(AWAY, spot);
        const Pixel hovered = Mouse(spot, spot);
        EXPECT_GT(Distance(hovered, normal), 24) << "the hover shows";
        EXPECT_GT(Brightness(hovered), Brightness(normal));
        if (isTab) {
            EXPECT_LE(Distance(Mouse(AWAY, spot), normal), 6) << "it returns";
            return;
        }
        const Pixel pressed = Mouse(spot, spot, TouchPhase::Began);
        EXPECT_GT(Distance(pressed, normal), 24) << "the press shows";
        EXPECT_LT(Brightness(pressed), Brightness(normal));
        // Let go away from it, which clicks nothing; with the mouse gone it looks as it did.
        Mouse(AWAY, spot, TouchPhase::Moved);
        Mouse(AWAY, spot, TouchPhase::Ended);
        EXPECT_LE(Distance(Mouse(AWAY, spot), normal), 6) << "it returns";
    }

    // The same press by a finger, which has no hover: only the press shows, and it goes on release.
    static void Touch(const std::string& object) {
        SCOPED_TRACE(object);
        const Vector2 spot{RunScript<float>("return Spot(" + object + ").x"),
                           RunScript<float>("return Spot(" + object + ").y")};
        Plinth::Input::InjectMouse(std::nullopt);
        StepFrames(12, 1.0 / 30);
        const auto finger = [&](TouchPhase phase, Vector2 at) {
            Plinth::Input::InjectTouch({0, phase, at});
            StepFrames(12, 1.0 / 30);
            return Plinth::Graphics::CaptureScreen().At(static_cast<int>(spot.x), static_cast<int>(spot.y));
        };
        const Pixel normal = Plinth::Graphics::CaptureScreen().At(static_cast<int>(spot.x), static_cast<int>(spot.y));
        EXPECT_LT(Brightness(finger(TouchPhase::Began, spot)), Brightness(normal) - 24);
        finger(TouchPhase::Moved, AWAY);
        EXPECT_LE(Distance(finger(TouchPhase::Ended, AWAY), normal), 6);
    }
};

TEST_F(ButtonFeedback, EveryButtonThatThePlayerMeetsLightensUnderTheMouseAndDarkensWhilePressed) {
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleLogin ~= nil"); }, 1.0 / 30));
    StepFrames(12, 1.0 / 30);
    Feel("SampleLogin.m_Enter");
    Touch("SampleLogin.m_Enter");

    EnterWorld(false);
    StepFrames(12, 1.0 / 30);
    for (const char* button :
         {"SampleHome.m_Ask", "SampleHome.m_Chat", "SampleHome.m_Settings", "SampleHome.m_Bag", "SampleHome.m_Card"})
        Feel(button);
    Touch("SampleHome.m_Ask");

    RunScript("Quill.UI.CUIManager.ShowUI(SampleChatWnd.Module)");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleChat ~= nil"); }, 1.0 / 30));
    StepFrames(12, 1.0 / 30);
    for (const char* button : {"SampleChat.m_Emoticons", "SampleChat.m_Send", "SampleChat.m_Close"})
        Feel(button);
    RunScript("Quill.UI.CUIManager.CloseUI(SampleChatWnd.Module, false)");

    RunScript("Quill.UI.CUIManager.ShowUI(SampleBagWnd.Module)");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleBag ~= nil"); }, 1.0 / 30));
    StepFrames(12, 1.0 / 30);
    Feel("SampleBag.m_Close");
    RunScript("Quill.UI.CUIManager.CloseUI(SampleBagWnd.Module, false)");

    // The game's own buttons and tabs, which light up while pressed, get the hover too.
    RunScript("Quill.UI.CUIManager.ShowUI(SampleSettingsWnd.Module)");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleSettings ~= nil"); }, 1.0 / 30));
    StepFrames(12, 1.0 / 30);
    for (const char* button : {"SampleSettings.m_Defaults", "SampleSettings.m_Close"})
        Feel(button);
    Feel("SampleSettings.m_Tabs:Find('Chat/Back')", true);
}

} // namespace
} // namespace Quill::Testing
