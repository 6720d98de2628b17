/*
 * Calls the click, press and drag handlers of ToolkitInputRelay objects directly, with no touches
 * injected, and checks which callbacks run. The fixture's list receives both ordinary clicks and
 * negative clicks, so one comparison shows which of the two came. Game time has to be moved on
 * before a click is expected to pass, because a relay measures clicks against its own last one.
 * The script test keeps a separate Lua list and uses the C++ one to show that no negative click
 * sounded.
 */
#include "engine/clock.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/events.h"
#include "toolkit/input_relay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

using namespace Plinth::Testing;
using namespace Vellum::Testing;
using testing::ElementsAre;

class InputRelayTest : public testing::Test {
protected:
    InputRelayTest() {
        BindToolkit();
        ToolkitInputRelay::s_NegativeClick = [this](SceneObject& object) {
            heard.push_back(object.Name() + " negative");
        };
        StepFrames();
    }
    ~InputRelayTest() override { Plinth::Application::Shutdown(); }

    // Steps game time to `seconds` since the start.
    static void StepTo(double seconds) { StepFrames(1, seconds - Plinth::Clock::Time()); }

    // Asking for the relay twice must give the same component. The listener added here also counts
    // as a click callback, so a test of a relay without one has to clear it first.
    ToolkitInputRelay& Relay(const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        ToolkitInputRelay* relay = ToolkitInputRelay::Get(object);
        EXPECT_EQ(ToolkitInputRelay::Get(object), relay);
        relay->onClick.Add([this](SceneObject* go) { heard.push_back(go->Name() + " click"); });
        return *relay;
    }

    std::vector<std::string> heard;
};

TEST_F(InputRelayTest, ClicksCloserThanTheIntervalToTheLastTakenOneAreDropped) {
    ToolkitInputRelay& first = Relay("First");
    ToolkitInputRelay& other = Relay("Other");
    struct Case {
        double at;
        ToolkitInputRelay* relay;
        bool taken;
    };
    // The first moments of the game are within the interval of a relay's start; each relay keeps its own time.
    const Case cases[] = {{0.2, &first, false},
                          {10.0, &first, true},
                          {10.1, &other, true},
                          {10.29, &first, false},
                          {10.31, &first, true}};
    // The cases share two relays and must stay in rising time order, as StepTo steps by the
    // difference from now. The click at 10.29 is 0.29 after the first relay's last and is dropped
    // without restarting the wait, so 10.31, at 0.31, passes.
    for (const Case& each : cases) {
        StepTo(each.at);
        heard.clear();
        const float before = each.relay->lastClickTime;
        each.relay->OnClick();
        EXPECT_EQ(heard.size(), each.taken ? 1U : 0U) << each.at;
        EXPECT_EQ(each.relay->lastClickTime, each.taken ? static_cast<float>(each.at) : before) << each.at;
    }
}

TEST_F(InputRelayTest, WhileTimeStandsStillOnlyOneClickPasses) {
    ToolkitInputRelay& relay = Relay("Paused");
    StepTo(5);
    // Time stops only after the step to 5, which puts the first click clear of the start interval.
    // The later frames are a second long, yet game time does not move, so their clicks are zero
    // seconds after the first.
    Plinth::Clock::SetTimeScale(0);
    for (int click = 0; click < 3; ++click) {
        StepFrames(1, 1);
        relay.OnClick();
    }
    EXPECT_THAT(heard, ElementsAre("Paused click"));
}

TEST_F(InputRelayTest, ADisabledTagOrNoCallbackPlaysTheNegativeClick) {
    ToolkitInputRelay& disabled = Relay("Disabled");
    disabled.Owner().SetTag("disabled");
    int pressed = 0;
    int scripted = 0;
    disabled.onPress.Add([&](SceneObject*, bool) { ++pressed; });
    disabled.onLuaPress = [&](const Quill::Script::Table&, SceneObject*, bool) { ++scripted; };
    ToolkitInputRelay& bare = Relay("Bare");
    bare.onClick.Clear();
    StepTo(1);
    disabled.OnClick();
    bare.OnClick();
    disabled.OnPress(true);
    EXPECT_FALSE(disabled.IsColliderEnabled());
    EXPECT_THAT(heard, ElementsAre("Disabled negative", "Bare negative"));
    // A refused click still uses up the interval: its time is recorded although only the negative
    // click ran.
    EXPECT_NE(disabled.lastClickTime, 0);
    // The script press skips the tag, and needs no table.
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(scripted, 1);
}

TEST_F(InputRelayTest, ScriptCallbacksAllGetTheLatestTableFirst) {
    SceneObject& button = SceneObject::Create("Button");
    SetGlobal("button", &button);
    StepTo(1);
    RunScript(R"(
        local relay = ToolkitInputRelay.Get(button)
        assert(ToolkitInputRelay.Get(button) == relay and relay.isColliderEnabled)
        heard = {}
        local function say(what) return function(owner, go) heard[#heard + 1] = owner.name .. " " .. what end end
        -- Only a script click and no table: nothing runs, and nothing sounds.
        relay.onLuaClick = say("orphan")
        relay:OnClick()
        assert(#heard == 0 and relay.lastClickTime == 1)
        relay:SetLuaClick({ name = "first" }, say("click"))
        relay:SetLuaPress({ name = "second" }, function(owner, go, state) heard[#heard + 1] = owner.name .. " press " .. tostring(state) end)
        relay:SetLuaDragStart({ name = "third" }, say("drag"))
        relay:OnPress(true)
        relay:OnDragStart()
        local ordinary = function(go) heard[#heard + 1] = "ordinary " .. go.Name end
        relay.onClick:Add(function() heard[#heard + 1] = "replaced" end)
        relay.onClick:Set(ordinary)
        relay.onClick:Add(ordinary)
        relay.onClick:Remove(ordinary)
    )");
    // The orphan click at 1 took that time, so the next needs a later moment.
    StepTo(2);
    RunScript(R"(
        local relay = ToolkitInputRelay.Get(button)
        relay:OnClick()
        local expected = { "third press true", "third drag", "ordinary Button", "third click" }
        assert(#heard == #expected, table.concat(heard, ", "))
        for i, line in ipairs(expected) do assert(heard[i] == line, table.concat(heard, ", ")) end
    )");
    // This button was not made by Relay(), so a line here could come only from the negative click.
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace Vellum
