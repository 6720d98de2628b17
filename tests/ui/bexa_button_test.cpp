/*
 * Drives check boxes, selectable groups, radio buttons, table items and plain buttons, mostly by
 * taps on a laid-out screen, and checks what they report and how they look. Most tests follow one
 * path: ShowScreen builds the objects from JSON, a Lua chunk finds the components and hooks their
 * callbacks, Tap touches a point, and another chunk reads the result. Lua globals such as heard,
 * group and boxes carry state from chunk to chunk within a test, so the setup script must run
 * before the taps.
 */
#include "core/log_mgr.h"
#include "engine/box_collider.h"
#include "support/scripting.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "ui/bexa_button.h"
#include "ui/bexa_check_box_group.h"
#include "ui/buttons_stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using Quill::Testing::RunScript;
using Quill::Testing::ScriptError;
using Quill::Testing::StepFrames;
using testing::HasSubstr;

// Adds nothing to the stage; it only gives these tests a suite name of their own.
class BexaButtons : public ButtonStage {};

// Three check boxes in a row under a group, each telling the script what it heard.
constexpr std::string_view CHECK_BOXES = R"lua(
    heard = {}
    local function Note(text) heard[#heard + 1] = text end
    group = root:Find("Panel/Group"):GetComponent("Quill.UI.BexaCheckBoxGroup")
    group.OnSelect = function(box, index) Note(box.Text .. " " .. index) end
    boxes = {}
    for i, name in ipairs({ "A", "B", "C" }) do
        boxes[i] = root:Find("Panel/Group/" .. name):GetComponent("Quill.UI.BexaCheckBox")
    end
    function Checked()
        local marks = ""
        for _, box in ipairs(boxes) do marks = marks .. (box.Selected and "x" or "-") end
        return marks
    end
)lua";

// The boxes stand at x -35, 0 and 35, so Tap(0, 0) hits B and Tap(35, 0) hits C. In the group they
// have the indices 0, 1 and 2.
TEST_F(BexaButtons, ACheckBoxGroupKeepsOneCheckedUnlessItMayHaveNone) {
    ShowScreen(R"({ "name": "Group", "components": [{ "class": "Quill.UI.BexaCheckBoxGroup" }], "children": [)" +
               ButtonAt("Panel/Group/A", -35, 0, "Quill.UI.BexaCheckBox") + "," +
               ButtonAt("Panel/Group/B", 0, 0, "Quill.UI.BexaCheckBox") + "," +
               ButtonAt("Panel/Group/C", 35, 0, "Quill.UI.BexaCheckBox") + "] }");
    // Switched on before the out-of-range reads further down, whose errors are counted in
    // log.errors.
    Core::CLogMgr::EnableLog = true;
    RunScript(CHECK_BOXES);
    // The group checks its first box when it starts.
    EXPECT_EQ(RunScript<std::string>("return Checked()"), "x--");
    Tap(0, 0);
    EXPECT_EQ(RunScript<std::string>("return Checked()"), "-x-");
    // The checked box stays checked, and says so again.
    Tap(0, 0);
    EXPECT_EQ(RunScript<std::string>("return Checked()"), "-x-");
    // From here a tap on the checked box may turn it off and leave the group with none.
    RunScript("group.AllowNoneSelected = true");
    Tap(0, 0);
    EXPECT_EQ(RunScript<std::string>("return Checked()"), "---");
    Tap(35, 0);
    EXPECT_EQ(RunScript<std::string>("return Checked()"), "--x");
    // One entry for each tap: B checked, B tapped again while one had to stay, B turned off with
    // -1 for no selection, then C checked. The group's own first check of A is not in the list.
    EXPECT_EQ(RunScript<std::string>("return table.concat(heard, ',')"), "B 1,B 1,B -1,C 2");

    // Indices outside the boxes, negative ones too, are ignored; the indexer logs and answers nothing.
    RunScript("group:SetSelect(-1, true) group:SetSelect(3, true)");
    EXPECT_EQ(RunScript<std::string>("return Checked()"), "--x");
    // The group counts from 0 and the Lua table from 1, so group[1] and boxes[2] are both B. Four
    // bad indices leave only two errors, those of the reads, so SetSelect drops its two without
    // logging.
    EXPECT_TRUE(RunScript<bool>("return group[-1] == nil and group[3] == nil and group[1] == boxes[2]"));
    EXPECT_EQ(log.errors.size(), 2U);
    log.errors.clear();
    // A string is no index, so the call fails as a script error that names the method, rather than
    // being ignored like a number out of range.
    EXPECT_THAT(ScriptError("group:SetSelect('one', true)"), HasSubstr("SetSelect"));
}

// With true as the second argument of InitWithOptions all three boxes begin checked and each
// changes alone; with false only the first begins checked.
TEST_F(BexaButtons, OptionsMakeOneBoxEachCheckedAllAtOnceOnlyInMultiSelection) {
    ShowScreen(R"({ "name": "Group", "components": [{ "class": "Quill.UI.BexaCheckBoxGroup",
                    "m_Template": { "$object": "Panel/Group/Template", "$component": "Quill.UI.BexaCheckBox" },
                    "m_Table": { "$object": "Panel/Group/Table", "$component": "ToolkitTable" } }],
                    "children": [)" +
               ButtonAt("Panel/Group/Template", 0, 60, "Quill.UI.BexaCheckBox",
                        R"("m_CheckMark": { "$object": "Panel/Group/Template/Mark" })") +
               R"(, { "name": "Table", "components": [{ "class": "ToolkitTable", "columns": 3 }] }] })");
    // Marks writes each box's text, then x or - for Selected, then ! or . for its visible mark, so
    // "two-." is an unchecked box with its mark hidden. State and mark are thus compared together.
    // The table still has 3 children after the second InitWithOptions, so earlier boxes do not
    // pile up, even before a frame has passed.
    RunScript(R"lua(
        group = root:Find("Panel/Group"):GetComponent("Quill.UI.BexaCheckBoxGroup")
        local function Marks()
            local marks = ""
            for i = 0, 2 do
                local box = group[i]
                marks = marks .. box.Text .. (box.Selected and "x" or "-") .. (box.m_CheckMark.ActiveSelf and "!" or ".")
            end
            return marks
        end
        group:InitWithOptions({ "one", "two", "three" }, true, false)
        assert(Marks() == "onex!twox!threex!", Marks())
        assert(not root:Find("Panel/Group/Template").ActiveSelf)
        -- Multi-selection: each box turns on and off on its own.
        group:SetSelect(1, false)
        assert(Marks() == "onex!two-.threex!", Marks())
        group:InitWithOptions({ "one", "two", "three" }, false, false)
        assert(Marks() == "onex!two-.three-.", Marks())
        assert(#root:Find("Panel/Group/Table").Children == 3)
    )lua");
    // A frame runs after the rebuild, so errors that only show up in the next update are counted
    // too.
    StepFrames();
    EXPECT_EQ(log.errors.size(), 0U);
}

// The template is a child of the very table that gets refilled, so clearing out old boxes must
// spare it: the next round copies from it again.
TEST_F(BexaButtons, OptionsAreCopiedFromATemplateThatSitsInTheirOwnTable) {
    ShowScreen(R"({ "name": "Group", "components": [{ "class": "Quill.UI.BexaCheckBoxGroup",
                    "m_Template": { "$object": "Panel/Group/Table/Template", "$component": "Quill.UI.BexaCheckBox" },
                    "m_Table": { "$object": "Panel/Group/Table", "$component": "ToolkitTable" } }],
                    "children": [{ "name": "Table", "components": [{ "class": "ToolkitTable", "columns": 3 }],
                                   "children": [)" +
               ButtonAt("Panel/Group/Table/Template", 0, 60, "Quill.UI.BexaCheckBox") + "] }] }");
    // The first round makes two boxes and the second one. The table then holds 2 children, the one
    // box and the inactive template. group[0] must be the first option each time, so the template
    // takes up no index in the group.
    RunScript(R"lua(
        group = root:Find("Panel/Group"):GetComponent("Quill.UI.BexaCheckBoxGroup")
        for _, options in ipairs({ { "one", "two" }, { "three" } }) do
            group:InitWithOptions(options, false, false)
            local texts = {}
            for i = 0, #options - 1 do texts[#texts + 1] = group[i].Text end
            assert(table.concat(texts, ",") == table.concat(options, ","), table.concat(texts, ","))
        end
        local template = root:Find("Panel/Group/Table/Template")
        assert(template and not template.ActiveSelf)
        assert(#root:Find("Panel/Group/Table").Children == 2)
    )lua");
    StepFrames();
    EXPECT_EQ(log.errors.size(), 0U);
}

// Two selectable buttons and a third object without one, under a group that must keep one selected.
constexpr std::string_view SELECTABLE = R"lua(
    heard = {}
    local function Note(text) heard[#heard + 1] = text end
    group = root:Find("Panel/Group"):GetComponent("Quill.UI.BexaSelectableGroup")
    group:SetLuaSelectedCallBack({ name = "group" }, function(self, index) Note(self.name .. " " .. index) end)
    function Take()
        local text = table.concat(heard, ",")
        heard = {}
        return text
    end
    buttons = {}
    for i, name in ipairs({ "A", "B" }) do
        local button = root:Find("Panel/Group/" .. name):GetComponent("Quill.UI.BexaSelectableButton")
        button.Group = group
        button.OnButtonSelected_02 = function(b, state) Note(b.Text .. (state and "+" or "-")) end
        button.OnClick:Add(function(b) Note("click " .. b.Text) end)
        buttons[i] = button
    end
)lua";

TEST_F(BexaButtons, TheCurrentButtonOfAGroupThatMustKeepOneStaysSelectedWhenClicked) {
    ShowScreen(R"({ "name": "Group", "components": [{ "class": "Quill.UI.BexaSelectableGroup" }], "children": [
                    { "name": "Spacer" },)" +
               ButtonAt("Panel/Group/A", -20, 0, "Quill.UI.BexaSelectableButton") + "," +
               ButtonAt("Panel/Group/B", 20, 0, "Quill.UI.BexaSelectableButton") + "] }");
    // Run after the screen is built, since it looks up the buttons by path and joins each to the
    // group. The children are the spacer at 0, A at 1 and B at 2.
    RunScript(SELECTABLE);
    Tap(-20, 0);
    // Child indices count the spacer too.
    EXPECT_EQ(RunScript<std::string>("return Take()"), "A+,group 1,B-,click A");
    // A is already the current button, so its state does not change: neither it nor the group
    // reports a selection, and only the click is heard.
    Tap(-20, 0);
    EXPECT_EQ(RunScript<std::string>("return Take()"), "click A");
    EXPECT_TRUE(RunScript<bool>("return buttons[1]:isSeleted() and group.Current == buttons[1]"));
    Tap(20, 0);
    // The tapped button reports first and its click last. What lies between follows child order: A
    // at 1 is turned off before the group reports 2. When A was tapped, the group's report of 1
    // came before B was turned off, and B- was heard although B had not been selected.
    EXPECT_EQ(RunScript<std::string>("return Take()"), "B+,A-,group 2,click B");
    EXPECT_TRUE(RunScript<bool>("return buttons[2]:isSeleted() and not buttons[1]:isSeleted()"));

    // Indices outside the children, negative ones too, select nothing.
    RunScript("group:SetSelected(-1) group:SetSelected(3) group:SetSelected(0)");
    // Index 0 is in range, but it is the spacer, which has no selectable button. The last Take
    // emptied the list, so anything heard here would come from these three calls.
    EXPECT_EQ(RunScript<std::string>("return table.concat(heard, ',')"), "");
    RunScript("group:SetSelected(1)");
    // Selecting from a script gives the same reports in the same order as a tap, without the
    // click.
    EXPECT_EQ(RunScript<std::string>("return table.concat(heard, ',')"), "A+,group 1,B-");
}

TEST_F(BexaButtons, RadioButtonsIgnoreClicksOnceCheckedAndTableItemsReportSelectionNotClicks) {
    ShowScreen(ButtonAt("Panel/Radio", -20, 0, "Quill.UI.BexaRadioBtn") + "," +
               ButtonAt("Panel/Item", 20, 0, "Quill.UI.BexaTableItem"));
    RunScript(R"lua(
        heard = {}
        local function Note(text) heard[#heard + 1] = text end
        radio = root:Find("Panel/Radio"):GetComponent("Quill.UI.BexaRadioBtn")
        radio.OnValueChanged = function(on) Note("radio " .. tostring(on)) end
        radio.OnClick:Add(function() Note("radio click") end)
        item = root:Find("Panel/Item"):GetComponent("Quill.UI.BexaTableItem")
        item.OnButtonSelected = function(on) Note("item " .. tostring(on)) end
        item.OnItemSelected = function(i) Note("selected " .. i.Text) end
        item.OnClick:Add(function() Note("item click") end)
    )lua");
    // The second tap on the radio button adds nothing, so three taps leave one pair of radio
    // entries. The item reports its new state first and then itself, while its OnClick handler
    // stays silent.
    Tap(-20, 0);
    Tap(-20, 0);
    Tap(20, 0);
    EXPECT_EQ(RunScript<std::string>("return table.concat(heard, ',')"),
              "radio true,radio click,item true,selected Item");
    EXPECT_TRUE(RunScript<bool>("return item:isSeleted() and item.m_Widget ~= nil"));
}

TEST_F(BexaButtons, ADisabledButtonStepsBackShowsItsDisabledLookAndTakesNoTouch) {
    // The highlight options are switched on so that holding the button changes both its sprite and
    // its text colour; the disabled and highlight sprites get names that can be told apart.
    ShowScreen(ButtonAt("Panel/Button", 0, 0, "Quill.UI.BexaButton", R"("enableHighlightedSprite": true,
                        "enableHighlightedBackGroundColor": true, "enableHighlightedFontColor": true,
                        "m_DisableSprite": "off", "m_HighLightSprite": "lit")"));
    // SetBackgroundTexture sets the normal look, "plain", to which the sprite must return after
    // the highlight and again after the disabled look.
    RunScript(R"lua(
        clicks = 0
        button = root:Find("Panel/Button"):GetComponent("Quill.UI.BexaButton")
        button.OnClick:Add(function() clicks = clicks + 1 end)
        button:SetBackgroundTexture("plain")
        back = root:Find("Panel/Button/Back"):GetComponent("ToolkitSprite")
        label = root:Find("Panel/Button/Label"):GetComponent("ToolkitLabel")
    )lua");
    auto& owner = *RunScript<SceneObject*>("return button.Owner");
    auto* button = owner.GetComponent<BexaButton>();
    auto* back = owner.Find("Back")->GetComponent<Vellum::ToolkitSprite>();
    auto* label = owner.Find("Label")->GetComponent<Vellum::ToolkitLabel>();
    // Read before any touch, because the highlight changes the label's colour and the release has
    // to bring this one back.
    const Plinth::Color normalText = label->Color();

    // Held down, it shows the highlight; let go, the normal look.
    Plinth::Input::InjectTouch({1, Plinth::TouchPhase::Began, At(0, 0)});
    // The injected touch only reaches the button when a frame handles the input.
    StepFrames();
    EXPECT_EQ(back->SpriteName(), "lit");
    EXPECT_EQ(label->Color(), button->m_HighLightFontColor);
    // The same touch id ends at the point where it began, so the release also counts as a click.
    Plinth::Input::InjectTouch({1, Plinth::TouchPhase::Ended, At(0, 0)});
    StepFrames();
    EXPECT_EQ(back->SpriteName(), "plain");
    EXPECT_EQ(label->Color(), normalText);
    EXPECT_EQ(RunScript<int>("return clicks"), 1);

    RunScript("button.Enabled = false");
    // No frame is stepped before these checks, so the setter applies its changes at once. With the
    // collider off, the tap below does not reach the button and clicks stays at 1.
    EXPECT_EQ(owner.LocalPosition().z, -1);
    EXPECT_EQ(back->SpriteName(), "off");
    EXPECT_FALSE(owner.GetComponent<Plinth::BoxCollider>()->Enabled());
    Tap(0, 0);
    EXPECT_EQ(RunScript<int>("return clicks"), 1);
    EXPECT_EQ(back->SpriteName(), "off");

    // The same value again changes nothing, not even a look set by hand.
    back->SetSpriteName("by hand");
    RunScript("button.Enabled = false");
    EXPECT_EQ(back->SpriteName(), "by hand");
    RunScript("button.Enabled = true");
    EXPECT_EQ(owner.LocalPosition().z, 0);
    // Unlike the repeated disable, this is a real change, so the look is set anew and the name set
    // by hand gives way.
    EXPECT_EQ(back->SpriteName(), "plain");
    Tap(0, 0);
    EXPECT_EQ(RunScript<int>("return clicks"), 2);
    EXPECT_THAT(ScriptError("button:SetState('lit')"), HasSubstr("SetState"));
}

TEST_F(BexaButtons, AClickReplacedByAScriptRunsForTapsToo) {
    ShowScreen(ButtonAt("Panel/Box", 0, 0, "Quill.UI.BexaCheckBox"));
    // The replacement only ever checks the box, and it notes the name of the object it was given.
    // The global taps therefore shows that the tap ran the script's function and with which
    // object.
    RunScript(R"lua(
        box = root:Find("Panel/Box"):GetComponent("Quill.UI.BexaCheckBox")
        hotfix(Quill.UI.BexaCheckBox, "On_Click", function(self, go) self:SetSelected(true, true) taps = go.Name end)
    )lua");
    Tap(0, 0);
    EXPECT_TRUE(RunScript<bool>("return box.Selected and taps == 'Box'"));
    // Calling hotfix without a function takes the replacement away. The box is unchecked here so
    // that the next tap, handled by its own On_Click, has something to turn on.
    RunScript("hotfix(Quill.UI.BexaCheckBox, 'On_Click') box:SetSelected(false, true)");
    Tap(0, 0);
    EXPECT_TRUE(RunScript<bool>("return box.Selected"));
}

// A destroyed group leaves its boxes' clicks alone, and a destroyed button's handlers leave the relay.
TEST_F(BexaButtons, ListenersEndWithTheirObject) {
    ShowScreen(R"({ "name": "Group", "components": [{ "class": "Quill.UI.BexaCheckBoxGroup" }], "children": [)" +
               ButtonAt("Panel/Group/A", -35, 0, "Quill.UI.BexaCheckBox") + "," +
               ButtonAt("Panel/Group/B", 0, 0, "Quill.UI.BexaCheckBox") + "," +
               ButtonAt("Panel/Group/C", 35, 0, "Quill.UI.BexaCheckBox") + "] }");
    RunScript(CHECK_BOXES);
    // Only the group goes; its boxes stay on the screen and still take taps.
    RunScript("group:Destroy()");
    StepFrames();
    // A was checked when the group started, and nothing is left to uncheck it when B is tapped, so
    // both end up checked.
    Tap(0, 0);
    // The box still checks itself, but no group answers it.
    EXPECT_EQ(RunScript<std::string>("return Checked()"), "xx-");
    EXPECT_EQ(RunScript<std::string>("return table.concat(heard, ',')"), "");

    // The owner is fetched while the box still exists. The relay is a separate component on that
    // object and stays when the box is destroyed, so its listener lists can be read afterwards.
    SceneObject* a = RunScript<SceneObject*>("return boxes[1].Owner");
    Vellum::ToolkitInputRelay* relay = Vellum::ToolkitInputRelay::Get(*a);
    RunScript("boxes[1]:Destroy()");
    StepFrames();
    // A handler left here would be called on a destroyed box at the next press or click.
    EXPECT_TRUE(relay->onClick.IsEmpty());
    EXPECT_TRUE(relay->onPress.IsEmpty());
}

} // namespace
} // namespace Quill::UI
