/*
 * Tests three tab widgets: a bar over tabs that are already there, a view that shows a page per
 * tab, and a bar that makes its tabs from a template. Helpers build the screens as JSON text, with
 * each tab's references given as full paths. A test shows a screen, lets a script look up the
 * widget and set its callbacks, then taps or calls it. The callbacks write to the script's global
 * `heard`, which is read and emptied between steps, so that each expectation sees only what came
 * since the last one.
 */
#include "core/log_mgr.h"
#include "support/scripting.h"
#include "toolkit/scroll_view.h"
#include "toolkit/sprite.h"
#include "toolkit/table.h"
#include "ui/buttons_stage.h"
#include "ui/tab_bar.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using Quill::Testing::RunScript;
using Quill::Testing::ScriptError;
using Quill::Testing::StepFrames;
using testing::ElementsAre;
using testing::HasSubstr;

// A tab of class `cls` (a `CButton` or a `BexaTabButton`) at (x, y), its background, foreground and label below it.
std::string TabAt(const std::string& path, int x, int y, const std::string& cls, const std::string& fields = "") {
    // The last part of the path names the object and is its label's text too; a path without a
    // slash is taken whole.
    const std::string name = path.substr(path.rfind('/') + 1);
    // Doubled braces come out as single ones. The references use the whole path, so it has to be
    // the place where the tab really ends up under the screen. Extra fields are put in as they
    // are, after a comma that is left out when there are none, which keeps the JSON valid.
    return fmt::format(R"({{ "name": "{0}", "position": [{1}, {2}, 0], "components": [
            {{ "class": "ToolkitTexture", "width": 20, "height": 20 }},
            {{ "class": "Plinth.BoxCollider", "size": [20, 20, 0] }},
            {{ "class": "{3}", "enableHighlightedSprite": true, "highlightedSprite": "lit",
               "label": {{ "$object": "{4}/Label", "$component": "ToolkitLabel" }},
               "foreground": {{ "$object": "{4}/Fore", "$component": "ToolkitSprite" }},
               "background": {{ "$object": "{4}/Back", "$component": "ToolkitSprite" }}{5}{6} }}],
          "children": [{{ "name": "Back", "components": [{{ "class": "ToolkitSprite", "spriteName": "plain", "width": 20, "height": 20 }}] }},
                       {{ "name": "Fore", "components": [{{ "class": "ToolkitSprite", "width": 20, "height": 20 }}] }},
                       {{ "name": "Label", "components": [{{ "class": "ToolkitLabel", "text": "{0}", "width": 20, "height": 20 }}] }}] }})",
                       name, x, y, cls, path, fields.empty() ? "" : ", ", fields);
}

class Tabs : public ButtonStage {
protected:
    // The tests compare logged errors, so logging has to be on before a screen is shown.
    Tabs() { Core::CLogMgr::EnableLog = true; }

    // Joins the notes with commas and starts a fresh list. The callbacks look `heard` up by its
    // global name at each call, so they write to the new table from then on. A script has to set
    // it first.
    std::string Take() {
        return RunScript<std::string>("local text = table.concat(heard, ',') heard = {} return text");
    }
};

// Three tabs, and between the first two a child that is no tab.
constexpr std::string_view TAB_BAR = R"lua(
    heard = {}
    local function Note(text) heard[#heard + 1] = text end
    bar = root:Find("Panel/Bar"):GetComponent("Quill.UI.UITabBar")
    bar.OnTabChange = function(go, index) Note(go.Name .. " " .. index) end
    function Looks()
        local looks = ""
        for i = 0, bar.tabCount - 1 do
            local go = bar:GetTabGoByIndex(i)
            looks = looks .. (go:GetComponent("Quill.UI.CButton").Selected and "x" or "-")
        end
        return looks
    end
)lua";

TEST_F(Tabs, ATabBarSelectsTheTappedTabUnlessTheHookOrTheValidatorRefuses) {
    ShowScreen(R"({ "name": "Bar", "components": [{ "class": "Quill.UI.UITabBar" }], "children": [)" +
               TabAt("Panel/Bar/A", -30, 0, "Quill.UI.CButton") + R"(, { "name": "Plain" },)" +
               TabAt("Panel/Bar/B", 0, 0, "Quill.UI.CButton") + "," + TabAt("Panel/Bar/C", 30, 0, "Quill.UI.CButton") +
               "] }");
    // The one error comes from the child that has no button. It gets no index either: B is tab 1,
    // not 2.
    ASSERT_THAT(log.errors, ElementsAre("Script Reference Missing!"));
    log.errors.clear();
    RunScript(TAB_BAR);
    EXPECT_EQ(RunScript<int>("return bar.tabCount"), 3);
    EXPECT_EQ(RunScript<std::string>("local names = '' for i = 0, bar.tabButtons.Count - 1 do "
                                     "names = names .. bar.tabButtons[i].Owner.Name end return names"),
              "ABC");
    Tap(0, 0);
    EXPECT_EQ(Take(), "B 1");
    EXPECT_EQ(RunScript<std::string>("return Looks()"), "-x-");
    // A repeated tap changes nothing; asking for the same tab again tells every time.
    Tap(0, 0);
    EXPECT_EQ(Take(), "");
    // The filter for repeats applies to taps; a call from a script goes through each time, hence
    // two notes.
    RunScript("bar:ChangeTab(1, false) bar:ChangeTab(1, false)");
    EXPECT_EQ(Take(), "B 1,B 1");
    EXPECT_TRUE(RunScript<bool>("return bar.IgonreRepeatClick"));
    // True as the second argument changes the tab without telling the callback.
    RunScript("bar:ChangeTab(2, true)");
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(RunScript<std::string>("return Looks()"), "--x");

    // The hook refuses by answering true, here for A at index 0, so C stays selected.
    RunScript("bar.OnPreTabChange = function(go, index) return index == 0 end");
    Tap(-30, 0);
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(RunScript<int>("return bar.SelectedIndex"), 2);
    // The validator works the other way round and refuses by answering false. The hook is taken
    // out first so that the validator alone decides.
    RunScript("bar.OnPreTabChange = nil bar.validator = function(index) return index ~= 0 end");
    Tap(-30, 0);
    // The validator holds for calls as well as taps, whether the change would be told or not.
    RunScript("bar:ChangeTab(0, false) bar:ChangeTab(0, true)");
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(RunScript<std::string>("return Looks()"), "--x");
    Tap(0, 0);
    EXPECT_EQ(Take(), "B 1");

    // With three tabs, 3 and -1 both lie outside 0 to 2. They are logged and dropped, while an
    // argument of the wrong type, further down, raises an error in the script.
    RunScript("bar:ChangeTab(3, false) bar:ChangeTab(-1, false)");
    EXPECT_THAT(log.errors, ElementsAre("Tab Index Out Of Range!", "Tab Index Out Of Range!"));
    log.errors.clear();
    RunScript("bar:InitWithLabels({ 'one', 'two', 'three' })");
    EXPECT_TRUE(RunScript<bool>("return bar:GetTabGoByIndex(2):GetComponent('Quill.UI.CButton').Text == 'three'"));
    EXPECT_THAT(ScriptError("bar:ChangeTab({}, false)"), HasSubstr("ChangeTab"));
}

TEST_F(Tabs, ADisabledButtonWithoutADisabledPictureLeavesTheViewAndAPressedSelectedTabKeepsItsLook) {
    ShowScreen(TabAt("Panel/A", 0, 0, "Quill.UI.CButton") + "," +
               TabAt("Panel/B", 0, 40, "Quill.UI.CButton", R"("disabledSprite": "off")"));
    RunScript(R"lua(
        a = root:Find("Panel/A"):GetComponent("Quill.UI.CButton")
        b = root:Find("Panel/B"):GetComponent("Quill.UI.CButton")
        a.Enabled = false
        b.Enabled = false
    )lua");
    SceneObject* a = RunScript<SceneObject*>("return a.Owner");
    SceneObject* b = RunScript<SceneObject*>("return b.Owner");
    // Without a disabled picture the button is moved to another depth and tagged; B has one, so it
    // stays at depth 0 and shows it.
    EXPECT_EQ(a->LocalPosition().z, CButton::HIDDEN_Z);
    EXPECT_EQ(a->Tag(), "disabled");
    EXPECT_EQ(b->LocalPosition().z, 0);
    EXPECT_EQ(b->Find("Back")->GetComponent<Vellum::ToolkitSprite>()->SpriteName(), "off");
    RunScript("a.Enabled = true");
    EXPECT_EQ(a->LocalPosition().z, 0);

    // Selected, a press leaves the highlight as it is; not selected, the press lights it and the release puts it out.
    auto* back = a->Find("Back")->GetComponent<Vellum::ToolkitSprite>();
    RunScript("a.Selected = true");
    // A name no widget would set by itself, so any write to the sprite during the tap shows.
    back->SetSpriteName("selected look");
    Tap(0, 0);
    EXPECT_EQ(back->SpriteName(), "selected look");
    RunScript("a.Selected = false");
    // The press and the release are injected apart, with a frame after each to deliver them, so
    // the look can be read while the finger is down.
    Plinth::Input::InjectTouch({1, Plinth::TouchPhase::Began, At(0, 0)});
    StepFrames();
    EXPECT_EQ(back->SpriteName(), "lit");
    Plinth::Input::InjectTouch({1, Plinth::TouchPhase::Ended, At(0, 0)});
    StepFrames();
    EXPECT_EQ(back->SpriteName(), "plain");
}

// Three widget-set tabs, each with a page; only the first two have one.
constexpr std::string_view TAB_VIEW = R"lua(
    heard = {}
    view = root:Find("Panel/View"):GetComponent("Quill.UI.BexaTabView")
    view.OnSelect = function(button, index) heard[#heard + 1] = button.Text .. " " .. index end
    function Pages()
        return (root:Find("Panel/View/PageA").ActiveSelf and "A" or "-") ..
               (root:Find("Panel/View/PageB").ActiveSelf and "B" or "-")
    end
)lua";

// One pass builds two lists. The tabs each end in a comma, as the pages follow them in the
// children; the references get a comma only between them, as nothing follows there. Two pages for
// three tabs leave index 2 without one.
std::string TabView() {
    std::string tabs;
    std::string refs;
    for (const auto& [name, x] : {std::pair{"A", -30}, {"B", 0}, {"C", 30}}) {
        tabs += TabAt(std::string("Panel/View/") + name, x, 0, "Quill.UI.BexaTabButton") + ",";
        refs += fmt::format(R"({}{{ "$object": "Panel/View/{}", "$component": "Quill.UI.BexaTabButton" }})",
                            refs.empty() ? "" : ",", name);
    }
    return fmt::format(R"({{ "name": "View", "components": [{{ "class": "Quill.UI.BexaTabView", "m_TabButtons": [{}],
                             "m_TabWindows": [{{ "$object": "Panel/View/PageA" }}, {{ "$object": "Panel/View/PageB" }}] }}],
                             "children": [{} {{ "name": "PageA" }}, {{ "name": "PageB" }}] }})",
                       refs, tabs);
}

TEST_F(Tabs, ATabViewShowsThePageOfTheTappedTabAndKeepsTheCurrentOneForATabNotYetOpen) {
    ShowScreen(TabView());
    RunScript(TAB_VIEW);
    // It starts on the first tab, before the script listened.
    EXPECT_EQ(RunScript<std::string>("return Pages()"), "A-");
    EXPECT_EQ(RunScript<int>("return view.CurrentSelectTab"), 0);
    // The callback was set after the first tab had been chosen, so B is the first thing heard.
    Tap(0, 0);
    EXPECT_EQ(Take(), "B 1");
    EXPECT_EQ(RunScript<std::string>("return Pages()"), "-B");
    // A tab without a page still selects.
    Tap(30, 0);
    EXPECT_EQ(Take(), "C 2");
    // Index 2 lies past the two pages: the old page is hidden and no other takes its place.
    EXPECT_EQ(RunScript<std::string>("return Pages()"), "--");

    RunScript("view:SetTabsNotOpen({ 0 })");
    // A is marked not open, so the tap selects the current tab again and tells the callback so: C
    // is heard, not A.
    Tap(-30, 0);
    EXPECT_EQ(Take(), "C 2");
    EXPECT_TRUE(RunScript<bool>("return view:GetTabStagel(2):GetComponent('Quill.UI.BexaTabButton').Selected"));
    EXPECT_FALSE(RunScript<bool>("return view:GetTabStagel(0):GetComponent('Quill.UI.BexaTabButton').Selected"));

    // The current tab marked not open is selected again as it is, rather than refusing itself for ever.
    RunScript("view:SetTabsNotOpen({ 2 })");
    Tap(30, 0);
    EXPECT_EQ(Take(), "C 2");
    // Indexes outside the three tabs are dropped without a call to the callback.
    RunScript("view:ChangeTo(3) view:ChangeTo(-1)");
    EXPECT_EQ(Take(), "");
    EXPECT_TRUE(RunScript<bool>("return view:GetTabStagel(3) == nil and view:GetTabStagel(-1) == nil"));
}

// A bar of buttons made from a template, in a table inside a scroll view.
std::string BottomBar() {
    // This text is not run through a formatter, so its braces are single. The template's path has
    // to match its place under the bar, as its own references are built from it.
    return R"({ "name": "Scroll", "components": [{ "class": "ToolkitPanel", "clipping": "SoftClip" },
                 { "class": "ToolkitScrollView" }],
                 "children": [{ "name": "Table", "components": [{ "class": "ToolkitTable", "columns": 0 }] },
                              { "name": "Bar", "components": [{ "class": "Quill.UI.UIBottomBar",
                 "tabRoot": { "$object": "Panel/Scroll/Table", "$component": "ToolkitTable" },
                 "_scrollView": { "$object": "Panel/Scroll", "$component": "ToolkitScrollView" },
                 "buttonTemplate": { "$object": "Panel/Scroll/Bar/Template" } }], "children": [)" +
           TabAt("Panel/Scroll/Bar/Template", 0, 0, "Quill.UI.CButton") + "] }] }";
}

TEST_F(Tabs, ABottomBarMakesOneTabPerLabelNamedByTheValuesAsFarAsTheyGo) {
    ShowScreen(BottomBar());
    // Three labels but two values: the tabs are counted by the labels, and the values name the
    // first two. The last two arguments choose tab 1 and let the callback hear of it.
    RunScript(R"lua(
        heard = {}
        bar = root:Find("Panel/Scroll/Bar"):GetComponent("Quill.UI.UIBottomBar")
        bar.OnTabChange = function(go, index) heard[#heard + 1] = go.Name .. " " .. index end
        bar:InitWithLabels({ "one", "two", "three" }, { 10, "twenty" }, 1, false)
    )lua");
    EXPECT_EQ(Take(), "twenty 1");
    EXPECT_EQ(RunScript<int>("return bar.tabCount"), 3);
    // The value was the number 10; the object's name is its text.
    EXPECT_EQ(RunScript<std::string>("return bar:GetTabGoByIndex(0).Name"), "10");
    EXPECT_TRUE(RunScript<bool>("return #bar.tabButtons == 3 and bar.tabButtons[2].Text == 'three'"));
    EXPECT_THAT(ScriptError("bar.tabButtons = 5"), HasSubstr("tabButtons"));
    EXPECT_EQ(RunScript<std::string>("return bar:GetTabGoByIndex(2):GetComponent('Quill.UI.CButton').Text"), "three");
    // Three 20-pixel tabs fit on the 100-pixel screen; six do not.
    auto* table =
        RunScript<SceneObject*>("return root")->Find("Panel/Scroll/Table")->GetComponent<Vellum::ToolkitTable>();
    auto* scroll =
        RunScript<SceneObject*>("return root")->Find("Panel/Scroll")->GetComponent<Vellum::ToolkitScrollView>();
    // Three tabs take 60 pixels of the 100, so the row is centred.
    EXPECT_EQ(table->pivot, Vellum::Pivot::Center);
    EXPECT_EQ(scroll->contentPivot, Vellum::Pivot::Center);
    // A text argument looks a tab up by its name: '10' is tab 0, and 'none' matches nothing and is
    // dropped without a note.
    RunScript("bar:ChangeTab('10', false) bar:ChangeTab('none', false)");
    EXPECT_EQ(Take(), "10 0");
    // The six tabs replace the three, so the count is 6 and not 9. They take 120 pixels, more than
    // the 100 there are, and both pivots turn to the left.
    RunScript("bar:InitWithLabels({ '1', '2', '3', '4', '5', '6' }, nil, -1, false)");
    EXPECT_EQ(RunScript<int>("return bar.SelectedIndex"), 0);
    EXPECT_EQ(RunScript<int>("return bar.tabCount"), 6);
    EXPECT_EQ(table->pivot, Vellum::Pivot::Left);
    EXPECT_EQ(scroll->contentPivot, Vellum::Pivot::Left);
    // Without labels the call leaves the six tabs as they are.
    RunScript("bar:InitWithLabels(nil, nil, 0, false)");
    EXPECT_EQ(RunScript<int>("return bar.tabCount"), 6);
}

TEST_F(Tabs, ABottomBarKeepsATemplateThatSitsInItsOwnTable) {
    ShowScreen(R"({ "name": "Scroll", "components": [{ "class": "ToolkitPanel", "clipping": "SoftClip" },
                 { "class": "ToolkitScrollView" }],
                 "children": [{ "name": "Table", "components": [{ "class": "ToolkitTable", "columns": 0 }],
                                "children": [{ "name": "Spare", "active": false, "children": [)" +
               TabAt("Panel/Scroll/Table/Spare/Template", 0, 0, "Quill.UI.CButton") + R"(] }] },
                              { "name": "Bar", "components": [{ "class": "Quill.UI.UIBottomBar",
                 "tabRoot": { "$object": "Panel/Scroll/Table", "$component": "ToolkitTable" },
                 "_scrollView": { "$object": "Panel/Scroll", "$component": "ToolkitScrollView" },
                 "buttonTemplate": { "$object": "Panel/Scroll/Table/Spare/Template" } }] }] })");
    // The second call has to clear the two old tabs out of the table and then copy the template
    // again. The template sits under that same table, so clearing everything there would destroy
    // it before the copy.
    RunScript(R"lua(
        bar = root:Find("Panel/Scroll/Bar"):GetComponent("Quill.UI.UIBottomBar")
        bar:InitWithLabels({ "one", "two" }, nil, -1, false)
        bar:InitWithLabels({ "three" }, nil, 0, false)
        assert(bar:GetTabGoByIndex(0):GetComponent("Quill.UI.CButton").Text == "three")
        assert(bar:GetTabGoByIndex(1) == nil)
        assert(root:Find("Panel/Scroll/Table/Spare/Template") ~= nil)
    )lua");
    // A frame runs before the log is read, so errors that come up only in the next frame count
    // too.
    StepFrames();
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
} // namespace Quill::UI
