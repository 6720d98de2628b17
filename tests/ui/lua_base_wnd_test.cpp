/*
 * Opens windows whose behaviour is a script class and compares the calls their instances receive,
 * or the errors they raise, with what is expected. A test fills a window template with a class
 * name, ships it as a bundle of its own, and shows it through the window manager; the window then
 * makes its script instance and passes its life on to it. The instances write into the script's
 * `calls` table, which is read back as one string. Window closing needs a further frame before the
 * objects are gone, so tests step once before looking.
 */
#include "base/files.h"
#include "core/bindings/bindings.h"
#include "core/coroutine_mgr.h"
#include "core/tick_mgr.h"
#include "engine/bundle.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "resources/bindings/bindings.h"
#include "resources/resource_mgr.h"
#include "support/frames.h"
#include "support/occurrences.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "toolkit/input_relay.h"
#include "ui/bindings/bindings.h"
#include "ui/lua_base_wnd.h"
#include "ui/manager_stage.h"
#include "ui/ui_manager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::UI {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using Resources::CResourceMgr;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A script window of that class and type, with two objects handed to its instance under one name.
std::string Template(std::string_view className, std::string_view type = "Normal") {
    // The doubled braces are fmt's escape for single ones; the two empty pairs take the class name
    // and the window type. The names Knob and Lock are looked up as children of the window itself.
    return fmt::format(R"({{
        "name": "Wnd", "children": [{{ "name": "Knob" }}, {{ "name": "Lock" }},
            {{ "name": "P", "components": [{{ "class": "ToolkitPanel" }}] }}],
        "components": [{{ "class": "Quill.UI.LuaBaseWnd", "luaClassName": "{}", "TypeOfWnd": "{}", "injections": [
            {{ "name": "Btn", "value": {{ "$object": "Knob" }} }},
            {{ "name": "Btn", "value": {{ "$object": "Lock" }} }}] }}] }})",
                       className, type);
}

// The window manager over a content folder of window templates, and a script class "Wnd" whose instances write
// down every call they get, but only the first "Update" of each.
class ScriptWindow : public WindowManagerTest {
protected:
    // `instances` holds its values weakly, so it can count live instances without keeping one
    // alive. `new` uses the table it is called on as the index, and the assertion in the recorder
    // demands that `csobj` is set before the first call, Awake. The `updated` mark sits on the
    // instance, so a second instance records its own first Update.
    ScriptWindow() {
        Core::BindCore();
        RunScript(R"(
            Wnd, calls, instances = {}, {}, setmetatable({}, { __mode = "v" })
            function Wnd:new()
                instances[#instances + 1] = setmetatable({}, { __index = self })
                return instances[#instances]
            end
            for name in ("Awake Init Start Update OnEnable OnDisable OnDestroy AnimationAction1"):gmatch("%w+") do
                Wnd[name] = function(self)
                    assert(self.csobj)
                    if name ~= "Update" or not self.updated then calls[#calls + 1] = name end
                    self.updated = self.updated or name == "Update"
                end
            end
        )");
    }
    // A window of its own for each template.
    CUIModule& Module(const std::string& json, bool dontDestroy = false) {
        // The number of modules made so far serves as the name: wnd0, wnd1 and so on. Two windows
        // of one test thus never share a template or a bundle.
        const std::string name = fmt::format("wnd{}", modules.size());
        Ship("ui/prefab/" + name + ".prefab", json);
        return WindowManagerTest::Module(name, UIParentType::POP_UI_ROOT, dontDestroy);
    }
    // Hides the base's method of the same name to return the script window in place of the view.
    // Null means that there is no view or that it lacks the component.
    LuaBaseWnd* Shown(CUIModule& module) {
        SceneObject* view = WindowManagerTest::Shown(module);
        return view ? view->GetComponent<LuaBaseWnd>() : nullptr;
    }
    static std::string Calls() { return RunScript<std::string>("return table.concat(calls, ' ')"); }

    LogCapture log;
};

TEST_F(ScriptWindow, InstanceGetsItsWindowAndObjectsAndHearsTheWholeLife) {
    CUIModule& module = Module(Template("Wnd"));
    // A handle and not a plain pointer, because the test asks after closing whether the window is
    // gone.
    const Handle<LuaBaseWnd> wnd = Shown(module);
    ASSERT_TRUE(wnd);
    SetGlobal("wnd", wnd.Get());
    // AnimationAction1 exists in the class and is recorded. AnimationAction2 did not exist when
    // the instance was made, so the call has to do nothing; if it were found now, `error` would
    // run and show.
    RunScript(R"(
        local instance = wnd:GetLuaObj()
        assert(#instances == 1 and instance == instances[1] and instance.csobj == wnd)
        assert(instance.m_Btn == wnd.Owner:Find("Lock"), "the later of two injections of a name")
        -- Functions are looked up once, when the instance is made.
        instance.AnimationAction2 = error
        wnd:AnimationAction1()
        wnd:AnimationAction2()
    )");
    StepFrames(3);
    CUIManager::CloseUI(&module, false);
    StepFrames(1);
    EXPECT_FALSE(wnd);
    // OnEnable comes before Init, as the object is switched on before the window is initialised.
    // Update stands once for all of the frames stepped.
    EXPECT_EQ(Calls(), "Awake OnEnable Init Start Update AnimationAction1 OnDisable OnDestroy");
    // The global `wnd` still refers to the dead window, so an empty table shows that the window
    // let go of its instance when it was destroyed.
    RunScript("collectgarbage() assert(next(instances) == nil, 'released with its window')");
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ScriptWindow, CachedWindowKeepsItsInstanceAndIsInitialisedOnEveryShow) {
    // The second argument makes the module one that is not destroyed, so closing only switches the
    // view off.
    CUIModule& module = Module(Template("Wnd"), true);
    const Handle<LuaBaseWnd> wnd = Shown(module);
    StepFrames(2);
    CUIManager::CloseUI(&module, false);
    CUIManager::ShowUI(&module);
    EXPECT_EQ(manager->GetStagel(&module), &wnd->Owner());
    StepFrames(2);
    // The second show adds OnEnable and Init but no Awake or Start. A missing second Update says
    // nothing, because the instance is the same and is already marked as updated.
    EXPECT_EQ(Calls(), "Awake OnEnable Init Start Update OnDisable OnEnable Init");
    EXPECT_EQ(RunScript<int>("return #instances"), 1);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ScriptWindow, ScriptErrorsAreLoggedAndTheWindowGoesOn) {
    // A function fails on its first call and is silent afterwards, so Update, although called
    // every frame, gives one error like the others. `failed` may be set after the loop, since it
    // is read only when a function is called.
    RunScript(R"(
        Broken = setmetatable({}, { __index = Wnd })
        function Broken:new() return setmetatable({}, { __index = self }) end
        for name in ("Awake Init Start Update OnEnable OnDisable OnDestroy"):gmatch("%w+") do
            Broken[name] = function() if not failed[name] then failed[name] = true error("failed " .. name) end end
        end
        failed = {}
    )");
    CUIModule& module = Module(Template("Broken"));
    const Handle<LuaBaseWnd> wnd = Shown(module);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(manager->GetTopPopUI(), &module) << "the show went on past the failed Init";
    StepFrames(2);
    CUIManager::CloseUI(&module, false);
    StepFrames(1);
    EXPECT_FALSE(wnd);
    EXPECT_FALSE(CUIManager::IsLoaded(&module));
    std::vector<std::string> failures;
    // Cuts off whatever the logger puts in front. An error without the marker would make substr
    // throw, so a foreign error cannot slip through.
    for (const std::string& error : log.errors)
        failures.push_back(error.substr(error.find("failed ")));
    EXPECT_THAT(failures, ElementsAre("failed Awake", "failed OnEnable", "failed Init", "failed Start", "failed Update",
                                      "failed OnDisable", "failed OnDestroy"));
}

TEST_F(ScriptWindow, ScriptErrorsReachStandardErrorOnceWithTheClassAndMethodWhateverTheLogSwitch) {
    // The errors have to reach standard error by a way that does not depend on this switch.
    Plinth::Log::SetEnabled(false);
    // Init fails once for the show, while Update fails anew in every frame by indexing a nil
    // local.
    RunScript(R"(
        Failing = setmetatable({}, { __index = Wnd })
        function Failing:new() return setmetatable({}, { __index = self }) end
        function Failing:Init() error("cannot init") end
        function Failing:Update() local entries = nil; return entries.count end
    )");
    // Capturing starts before the window is shown, as Init already fails during the show.
    testing::internal::CaptureStderr();
    CUIModule& module = Module(Template("Failing"));
    ASSERT_TRUE(Shown(module));
    // The first failure is printed in full, so a count of ten repeats needs eleven failing
    // updates; twelve frames are enough for that.
    StepFrames(12);
    const std::string err = testing::internal::GetCapturedStderr();
    const auto count = [&](std::string_view part) { return Testing::Occurrences(err, part); };
    EXPECT_EQ(count("cannot init"), 1U) << err;
    EXPECT_EQ(count("in method 'Failing:Init'"), 1U) << err;
    EXPECT_EQ(count("in method 'Failing:Update'"), 1U) << err;
    // The error of every frame is shown once in full, and then counted.
    EXPECT_EQ(count("stack traceback:"), 2U) << err;
    // Once in the full report and once in the line that counts the repeats.
    EXPECT_EQ(count("attempt to index a nil value"), 2U) << err;
    EXPECT_THAT(err, HasSubstr("attempt to index a nil value (local 'entries') (repeated 10 times)"));
}

// Compiled code calls a script's function for a window otherwise than through the window's own entries too: a list's
// data source, the dialog frame's OK button, a gesture. Each names the window's class and the method it called.
TEST_F(ScriptWindow, ScriptErrorsOfItsListsOkButtonAndGesturesNameTheWindowsClassAndMethod) {
    // The frame that dialog windows get as their Bg(). Its OK button is found by the path
    // ContentContainer/button_ok, so both names matter.
    CBaseWnd::BgDialog = &SceneObject::Create("Dialog");
    CBaseWnd::BgDialog->SetActive(false);
    SceneObject::Create("button_ok", &SceneObject::Create("ContentContainer", CBaseWnd::BgDialog.Get()));
    // Init goes on past the failing cells: the grid, and then a row count that fails, are set up
    // after the table's first load, and their errors are expected as well.
    RunScript(R"(
        Lister = setmetatable({}, { __index = Wnd })
        function Lister:new() return setmetatable({}, { __index = self }) end
        function Lister:Init()
            local rows = self.m_Rows:GetComponent("Quill.UI.UISimpleTableView")
            rows.dataSource = { NumberOfRows = function() return 3 end, CellForRowAtIndex = function() error("no row") end }
            rows:LoadData(0, false)
            local items = self.m_Items:GetComponent("Quill.UI.UISimpleGridView")
            -- A tail call leaves no frame of the function that compiled code called.
            local function Fail(text) error(text) end
            items.DataSource = { NumberOfItems = function() return 3 end, CellForItemAtIndex = function() return Fail("no item") end }
            items:LoadData()
            rows.dataSource = { NumberOfRows = function() error("no count") end, CellForRowAtIndex = function() end }
            rows:LoadData(0, false)
        end
        function Lister:OnClickButtonOK() error("no ok") end
        function Lister:OnGestureSwipe() error("no swipe") end
    )");
    // Rows and Items are objects of their own that point at the table and the grid by path and
    // share one scroll view. The injections reach the script as `m_Rows` and `m_Items`.
    const std::string json = R"({ "name": "Wnd",
        "components": [{ "class": "Quill.UI.LuaBaseWnd", "luaClassName": "Lister", "TypeOfWnd": "DialogWithBgModal",
            "injections": [{ "name": "Rows", "value": { "$object": "Rows" } },
                           { "name": "Items", "value": { "$object": "Items" } }] }],
        "children": [
            { "name": "List", "components": [{ "class": "ToolkitPanel" }, { "class": "ToolkitScrollView" }],
              "children": [{ "name": "Table", "components": [{ "class": "ToolkitTable", "columns": 1 }] },
                           { "name": "Grid", "components": [{ "class": "ToolkitGrid", "maxPerLine": 2 }] }] },
            { "name": "Rows", "components": [{ "class": "Quill.UI.UISimpleTableView",
                "_table": { "$object": "List/Table", "$component": "ToolkitTable" },
                "_scrollView": { "$object": "List", "$component": "ToolkitScrollView" } }] },
            { "name": "Items", "components": [{ "class": "Quill.UI.UISimpleGridView",
                "_grid": { "$object": "List/Grid", "$component": "ToolkitGrid" },
                "_scrollView": { "$object": "List", "$component": "ToolkitScrollView" } }] }] })";
    testing::internal::CaptureStderr();
    LuaBaseWnd* wnd = Shown(Module(json));
    ASSERT_TRUE(wnd && wnd->Bg());
    StepFrames(4);
    const std::string err = testing::internal::GetCapturedStderr();
    const auto count = [&](std::string_view part) { return Testing::Occurrences(err, part); };
    for (const char* method : {"CellForRowAtIndex", "CellForItemAtIndex", "NumberOfRows", "Init"})
        EXPECT_EQ(count(fmt::format("in method 'Lister:{}'", method)), 1U) << method << "\n" << err;
    // Lua's own trace has only the marker for the tail call here, so the line with the method's
    // name must have been added after it.
    EXPECT_THAT(err, HasSubstr("(...tail calls...)\n\tin method 'Lister:CellForItemAtIndex' <test:"));

    SetGlobal("wnd", wnd);
    SceneObject* ok = wnd->Bg()->Find("ContentContainer/button_ok");
    ASSERT_TRUE(ok);
    SetGlobal("ok", ok);
    // Called from a script, both errors come back to the caller, and pcall catches them with the
    // class and method already in the text. A call that did not fail would leave nil and break the
    // concatenation.
    EXPECT_THAT(RunScript<std::string>(R"(
        local gesture = Plinth.Gesture()
        gesture.luaFuncName = "OnGestureSwipe"
        local _, swiped = pcall(wnd.__GestureCallbackForLua, wnd, gesture)
        local relay = ok:GetComponent("ToolkitInputRelay")
        local _, clicked = pcall(relay.OnClick, relay)
        return swiped .. "\n" .. clicked
    )"),
                testing::AllOf(HasSubstr("in method 'Lister:OnGestureSwipe'"),
                               HasSubstr("in method 'Lister:OnClickButtonOK'")));
}

TEST_F(ScriptWindow, WindowWithoutAnInstanceIsAPlainWindow) {
    // Hollow has a `new` that answers a number instead of a table, and Missing is no global at
    // all. Both must end as a window without an instance.
    RunScript("Hollow = { new = function() return 7 end }");
    for (const char* className : {"Hollow", "Missing", ""}) {
        SCOPED_TRACE(className);
        log.errors.clear();
        CUIModule& module = Module(Template(className));
        LuaBaseWnd* wnd = Shown(module);
        ASSERT_TRUE(wnd);
        // Asked for, it is tried again, fails again, and answers none.
        EXPECT_FALSE(wnd->GetLuaObj());
        wnd->AnimationAction1();
        StepFrames(2);
        CUIManager::CloseUI(&module, false);
        StepFrames(1);
        EXPECT_FALSE(CUIManager::IsLoaded(&module));
        // For a named class there are two errors, one from showing the window and one from
        // GetLuaObj, which tries to make the instance again.
        if (*className)
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr(std::string(className) + "_new"),
                                                HasSubstr(std::string(className) + "_new")));
        else
            EXPECT_THAT(log.errors, IsEmpty());
    }
    EXPECT_EQ(Calls(), "");
}

TEST_F(ScriptWindow, ScriptTakesTheOkButtonOfAModalDialogOnly) {
    CBaseWnd::BgDialog = &SceneObject::Create("Dialog");
    CBaseWnd::BgDialog->SetActive(false);
    SceneObject::Create("button_ok", &SceneObject::Create("ContentContainer", CBaseWnd::BgDialog.Get()));
    // The handler joins the button's name and the comparison without a blank, which gives "OK
    // button_oktrue" when it is called on the latest instance.
    RunScript(R"(
        function Wnd:OnClickButtonOK(go) calls[#calls + 1] = "OK " .. go.Name .. tostring(self == instances[#instances]) end
    )");
    // Clicks in the first moments of the game are taken for repeats.
    StepFrames(4);
    for (const char* type : {"DialogWithBgModal", "DialogWithBg"}) {
        SCOPED_TRACE(type);
        RunScript("calls = {}");
        CUIModule& module = Module(Template("Wnd", type));
        LuaBaseWnd* wnd = Shown(module);
        ASSERT_TRUE(wnd && wnd->Bg());
        SceneObject* ok = wnd->Bg()->Find("ContentContainer/button_ok");
        ASSERT_TRUE(ok);
        StepFrames(4);
        Vellum::ToolkitInputRelay::Get(*ok)->OnClick();
        StepFrames(1);
        const bool modal = std::string_view(type) == "DialogWithBgModal";
        // For the modal type the script's handler runs in place of the base's, so the window stays
        // loaded. The other type never calls the script and is closed by the base.
        EXPECT_EQ(CUIManager::IsLoaded(&module), modal) << "the base's handler closes the window";
        // The blurred background of the dialog hides and shows it again for its one capture.
        EXPECT_EQ(Calls(), modal ? "Awake OnEnable Init Start Update OK button_oktrue"
                                 : "Awake OnEnable Init Start Update OnDisable OnEnable OnDisable OnDestroy");
        // The modal window is still open and is closed here. The other one is closed already, and
        // asking again must log no error.
        CUIManager::CloseUI(&module, false);
        StepFrames(1);
    }
    EXPECT_THAT(log.errors, IsEmpty());
    // The frame is static and would otherwise be carried into the next test.
    CBaseWnd::BgDialog = nullptr;
}

// Collections are counted by an object whose finaliser adds one and makes the next such object.
// The automatic collector is stopped, so what is counted comes from the ticks alone.
TEST_F(ScriptWindow, OpenWindowsTogetherTickTheMachineOncePerSecond) {
    // In generational mode every tick is a whole young collection, which finalises one of these.
    RunScript(R"(
        Wnd.Update, ticks = nil, 0
        collectgarbage("generational")
        collectgarbage("stop")
        local function watch() setmetatable({}, { __gc = function() ticks = ticks + 1 watch() end }) end
        watch()
    )");
    Shown(Module(Template("Wnd")));
    Shown(Module(Template("Wnd")));
    // Showing the windows steps frames too, so only the ticks from here on are counted.
    const int before = RunScript<int>("return ticks");
    // Eight frames of 125 ms are a second, so this is three seconds: three ticks, or two if the
    // first falls just outside. Two windows ticking separately would give about six.
    StepFrames(8 * 3);
    const int ticks = RunScript<int>("return ticks") - before;
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, 3);
}

} // namespace
} // namespace Quill::UI

namespace Quill::UI {
namespace {

TEST_F(ScriptWindow, AGestureHandedToTheWindowRunsTheHandlerItNames) {
    CUIModule& module = Module(Template("Wnd"));
    const Handle<LuaBaseWnd> wnd = Shown(module);
    ASSERT_TRUE(wnd);
    SetGlobal("wnd", wnd.Get());
    // The handler is added after the instance was made and is still found, so unlike the life
    // functions it is looked up by name when the gesture arrives. The window holds the gesture as
    // `gestureLua` during the call. Emptying `calls` drops what showing the window recorded.
    RunScript(R"(
        function Wnd:OnGesturePinchIn(gesture)
            calls[#calls + 1] = "pinch " .. gesture.deltaPinch .. " " .. tostring(gesture == wnd.gestureLua)
        end
        calls = {}
        local gesture = Plinth.Gesture()
        gesture.deltaPinch = 40
        gesture.luaFuncName = Plinth.Gestures.HandlerName(Plinth.GestureKind.PinchIn)
        wnd:__GestureCallbackForLua(gesture)
    )");
    EXPECT_EQ(Calls(), "pinch 40 true");
}

} // namespace
} // namespace Quill::UI
