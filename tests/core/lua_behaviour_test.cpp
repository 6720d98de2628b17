#include "core/bindings/bindings.h"
#include "core/lua_behaviour.h"
#include "core/table_view_data_source.h"
#include "engine/animator.h"
#include "engine/bundle.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::Core {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;

class ScriptBehaviour : public testing::Test {
protected:
    ScriptBehaviour() {
        BindCore();
        RunScript(R"(
            Door, calls, instances = {}, {}, setmetatable({}, { __mode = "v" })
            function Door:new()
                instances[#instances + 1] = setmetatable({}, { __index = self })
                return instances[#instances]
            end
            for name in ("Awake Start Update OnEnable OnDisable OnDestroy AnimationAction2"):gmatch("%w+") do
                Door[name] = function(self) calls[#calls + 1] = assert(self.csobj) and name end
            end
        )");
    }

    static Ref<SceneObject> Make(std::string_view className, bool active = true) {
        const std::string source = fmt::format(R"({{
            "active": {}, "children": [{{ "name": "Knob" }}, {{ "name": "Lock" }}],
            "components": [{{ "class": "LuaBehaviour", "luaClassName": "{}", "injections": [
                {{ "name": "Btn", "value": {{ "$object": "Knob" }} }},
                {{ "name": "Btn", "value": {{ "$object": "Lock" }} }}] }}] }})",
                                               active, className);
        const auto bundle = Plinth::Bundle::LoadFromMemory(Plinth::WriteBundle({{"door.prefab", source}}));
        return bundle->LoadAsset<SceneObject>("door.prefab")->Instantiate();
    }

    static std::string Calls() { return RunScript<std::string>("return table.concat(calls, ' ')"); }

    LogCapture log;
};

TEST_F(ScriptBehaviour, InstanceGetsItsObjectsAndHearsTheWholeLife) {
    const Ref<SceneObject> door = Make("Door");
    SetGlobal("door", door);
    RunScript(R"(
        local behaviour = door:GetComponent("LuaBehaviour")
        local instance = behaviour:GetLuaObj()
        assert(#instances == 1 and instance.csobj == behaviour and instance.m_Btn == door:Find("Lock"))
        instance.AnimationAction1 = error
        behaviour:AnimationAction1()
        behaviour:AnimationAction2()
    )");
    StepFrames(2);
    door->DestroyImmediate();
    EXPECT_EQ(Calls(), "Awake OnEnable AnimationAction2 Start Update Update OnDisable OnDestroy");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ScriptBehaviour, InstanceHearsTheNotificationsItHasFunctionsFor) {
    RunScript(R"(
        function Door:OnClick() calls[#calls + 1] = "OnClick" end
        function Door:OnDrag(delta) calls[#calls + 1] = "OnDrag " .. delta.x .. " " .. delta.y end
        function Door:OnDrop(dragged) calls[#calls + 1] = "OnDrop " .. dragged.Name end
    )");
    const Ref<SceneObject> door = Make("Door");
    door->SetName("Door");
    RunScript("calls = {}");
    Vellum::TouchHandler::Notify(door.Get(), [](Vellum::TouchHandler& handler) { handler.OnClick(); });
    Vellum::TouchHandler::Notify(door.Get(), [](Vellum::TouchHandler& handler) { handler.OnDrag({2, -3}); });
    Vellum::TouchHandler::Notify(door.Get(), [&](Vellum::TouchHandler& handler) { handler.OnDrop(door.Get()); });
    // One it has no function for is nothing to it.
    Vellum::TouchHandler::Notify(door.Get(), [](Vellum::TouchHandler& handler) { handler.OnSubmit(); });
    EXPECT_EQ(Calls(), "OnClick OnDrag 2 -3 OnDrop Door");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ScriptBehaviour, InstanceIsReleasedEvenIfOnDestroyFailsOrNeverRuns) {
    RunScript("Door.OnDestroy = function() error('stuck') end");
    const Ref<SceneObject> asleep = Make("Door", false);
    asleep->GetComponent<LuaBehaviour>()->CreateLuaEnv();
    Make("Door")->DestroyImmediate();
    asleep->DestroyImmediate();
    RunScript("collectgarbage() assert(next(instances) == nil)");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("stuck")));
}

TEST_F(ScriptBehaviour, ClassWithoutAnInstanceIsReportedOnceAndThenSilent) {
    RunScript("Hollow = { new = function() end }");
    Make("Missing");
    Make("Hollow");
    StepFrames(2);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Missing_new:1"), HasSubstr("Hollow_new")));
}

TEST_F(ScriptBehaviour, OutlivesTheMachineQuietly) {
    const Ref<SceneObject> door = Make("Door");
    Script::Machine::Inst().Dispose();
    StepFrames(2, 1);
    door->DestroyImmediate();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ScriptBehaviour, AllBehavioursTogetherTickTheMachineOncePerSecond) {
    // In generational mode every tick is a whole young collection, which finalises one of these.
    RunScript(R"(
        Door.Update, ticks = nil, 0
        collectgarbage("generational")
        collectgarbage("stop")
        local function watch() setmetatable({}, { __gc = function() ticks = ticks + 1 watch() end }) end
        watch()
    )");
    StepFrames(16);
    EXPECT_EQ(RunScript<int>("return ticks"), 0);
    Make("Door");
    Make("Door");
    StepFrames(9);
    EXPECT_EQ(RunScript<int>("return ticks"), 1);
    StepFrames(1);
    EXPECT_EQ(RunScript<int>("return ticks"), 2);
}

TEST_F(ScriptBehaviour, TableViewSourceAsksItsFunctions) {
    SetGlobal("cell", &SceneObject::Create("Cell"));
    const auto source = RunScript<Ref<LuaSimpleTableViewDataSource>>(R"(
        source = LuaSimpleTableViewDataSource()
        source.LuaCellForRowAtIndex = function(index) return index == 2 and cell or nil end
        return source
    )");
    EXPECT_THROW(source->NumberOfRows(), Script::Error);
    EXPECT_THROW(source->CellForRowAtIndex(1), Script::Error);
    EXPECT_EQ(source->CellForRowAtIndex(2)->Name(), "Cell");

    RunScript(R"(
        source.LuaNumberOfRows = function() return selected end
        hotfix(LuaSimpleTableViewDataSource, "OnRowSelected", function(_, index) selected = index end)
    )");
    source->OnRowSelected(4);
    EXPECT_EQ(source->NumberOfRows(), 4u);
}

TEST_F(ScriptBehaviour, AnAnimationEventReachesTheInstanceAndScriptsReadTheClipsState) {
    const std::string source = R"({ "components": [
        { "class": "LuaBehaviour", "luaClassName": "Door" },
        { "class": "Plinth.Animation", "clip": { "class": "Plinth.AnimationClip", "name": "Knock", "length": 1,
                                                 "events": [{ "time": 0.25, "functionName": "AnimationAction2" }] } }] })";
    const auto bundle = Plinth::Bundle::LoadFromMemory(Plinth::WriteBundle({{"door.prefab", source}}));
    SetGlobal("door", bundle->LoadAsset<SceneObject>("door.prefab")->Instantiate());
    StepFrames(3);
    EXPECT_EQ(Calls(), "Awake OnEnable Start Update Update AnimationAction2 Update");
    RunScript(R"(
        local Behaviour = Quill.Engine.LuaBehaviour
        local animation = door:GetComponent(Plinth.Animation)
        local state = Behaviour.GetAnimationState(animation, "Knock")
        assert(state.time == 0.375 and state.normalizedTime == 0.375 and state.enabled)
        assert(Behaviour.GetAnimationState(animation, "Slam") == nil and Behaviour.GetAnimationState(nil, "Knock") == nil)
    )");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ScriptBehaviour, AnAnimatorsStatesCallTheInstanceInTheOrderOfTheirEvents) {
    RunScript(R"(function Door:AnimationAction1() calls[#calls + 1] = "AnimationAction1" end)");
    const std::string source = R"({ "components": [
        { "class": "LuaBehaviour", "luaClassName": "Door" },
        { "class": "Plinth.Animator", "runtimeAnimatorController": { "class": "Plinth.AnimatorController",
            "parameters": [{ "name": "Open", "type": "Trigger" }],
            "layers": [{ "states": [
                { "name": "Shut", "motion": { "class": "Plinth.AnimationClip", "name": "shut", "length": 1,
                      "wrapMode": "Loop", "events": [{ "time": 0.5, "functionName": "AnimationAction2" }] },
                  "transitions": [{ "destination": "Opening", "conditions": [{ "mode": "If", "parameter": "Open" }] }] },
                { "name": "Opening", "motion": { "class": "Plinth.AnimationClip", "name": "opening", "length": 0.25,
                      "events": [{ "time": 0, "functionName": "AnimationAction1" },
                                 { "time": 0.25, "functionName": "AnimationAction2" }] } }] }] } }] })";
    const auto bundle = Plinth::Bundle::LoadFromMemory(Plinth::WriteBundle({{"door.prefab", source}}));
    const Ref<SceneObject> door = bundle->LoadAsset<SceneObject>("door.prefab")->Instantiate();
    StepFrames(1);
    RunScript("calls = {}");
    StepFrames(4);
    door->GetComponent<Plinth::Animator>()->SetTrigger("Open");
    StepFrames(3);
    EXPECT_EQ(Calls(),
              "Update Update Update AnimationAction2 Update Update Update AnimationAction1 Update AnimationAction2");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace Quill::Core

namespace Quill::Core {
namespace {

TEST_F(ScriptBehaviour, AGestureRefillsOneTableAndRunsTheHandlerItNamesFromTheMapBeforeTheInstance) {
    const Ref<SceneObject> door = Make("Door");
    SetGlobal("door", door);
    RunScript(R"(
        behaviour = door:GetComponent("LuaBehaviour")
        local instance = behaviour:GetLuaObj()
        local table = behaviour.gestureLua
        function instance:OnGestureSwipe(gesture)
            calls[#calls + 1] = string.format("swipe %g %g %s", gesture.swipeVectorX, gesture.swipeLength,
                                              tostring(gesture == table and self == instance))
        end
        local gesture = Plinth.Gesture()
        gesture.swipeVector = Plinth.Vector2(3, -4)
        gesture.swipeLength = 5
        gesture.swipe = Plinth.SwipeDirection.Down
        gesture.touchCount = 1
        gesture.isOverGui = true
        gesture.luaFuncName = "OnGestureSwipe"
        calls = {}
        behaviour:__GestureCallbackForLua(gesture)
        behaviour.luaFuncName2luaGestureCallback.OnGestureSwipe = function(self, filled)
            calls[#calls + 1] = "mapped " .. filled.swipeVectorY
        end
        behaviour:__GestureCallbackForLua(gesture)
        gesture.luaFuncName = nil
        gesture.swipeVector = Plinth.Vector2(7, 0)
        behaviour:__GestureCallbackForLua(gesture)
        filled = table
    )");
    EXPECT_EQ(Calls(), "swipe 3 5 true mapped -4");
    EXPECT_EQ(RunScript<double>("return filled.swipeVectorX"), 7) << "refilled without a handler";
    EXPECT_EQ(RunScript<std::string>(R"(
        local kinds = {}
        for _, name in ipairs({ "swipe", "swipeLength", "swipeVectorX", "swipeVectorY", "startPositionX",
                                "startPositionY", "positionX", "positionY", "deltaPositionX", "deltaPositionY",
                                "deltaPinch", "twistAngle", "twoFingerDistance", "fingerIndex", "touchCount",
                                "actionTime", "deltaTime", "isGuiCamera", "isOverGui" }) do
            kinds[#kinds + 1] = type(filled[name])
        end
        return table.concat(kinds, " ") .. " " .. filled.swipe .. " " .. tostring(filled.isOverGui)
    )"),
              "number number number number number number number number number number number number number number "
              "number number number boolean boolean 4 true");
}

} // namespace
} // namespace Quill::Core
