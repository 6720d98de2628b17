/*
 * Drives the press widgets with injected touches on a small pad and checks what they report, show
 * or move to as frames go by. Tests describe a screen in JSON, usually through Pad, show it, fetch
 * the component from the resulting object, then inject touches and step frames before looking at
 * the outcome. The screen has to be shown before PadObject is called, because that looks the
 * object up by path and dereferences the result at once.
 */
#include "support/design_data.h"
#include "support/scripting.h"
#include "toolkit/sprite.h"
#include "ui/buttons_stage.h"
#include "ui/press_widgets.h"
#include "ui/small_widgets.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using Plinth::TouchPhase;
using Plinth::Input::InjectTouch;
using Quill::Testing::RunScript;
using Quill::Testing::ScriptError;
using Quill::Testing::StepFrames;
using testing::ElementsAre;
using testing::HasSubstr;

// A 20-pixel square that takes touches at the screen's middle, with `components` spliced in and `children` below.
std::string Pad(const std::string& components, const std::string& children = "") {
    // Doubled braces come out of fmt::format as single ones and the two bare pairs take the
    // arguments. Spliced text is not scanned again, so callers write ordinary JSON braces.
    return fmt::format(R"({{ "name": "Pad", "components": [{{ "class": "ToolkitTexture", "width": 20, "height": 20 }},
                             {{ "class": "Plinth.BoxCollider", "size": [20, 20, 0] }}, {}],
                             "children": [{}] }})",
                       components, children);
}

class OtherWidgets : public ButtonStage {
protected:
    std::vector<std::string> heard;
    // Each action keeps its own copy of the text but shares one list, so the list shows the order
    // in which different delegates fired.
    Action Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    static SceneObject& PadObject() { return *RunScript<SceneObject*>("return root:Find('Panel/Pad')"); }
    static void Down(float x = 0, float y = 0) { InjectTouch({1, TouchPhase::Began, At(x, y)}); }
    static void Up(float x = 0, float y = 0) { InjectTouch({1, TouchPhase::Ended, At(x, y)}); }
};

TEST_F(OtherWidgets, ALongPressButtonTellsATapFromAHoldAndADragCancelsAllButTheEnd) {
    ShowScreen(Pad(R"({ "class": "Quill.UI.UILongPressButton" })"));
    auto* button = PadObject().GetComponent<UILongPressButton>();
    button->OnClickDelegate = Note("click");
    button->OnLongPressDelegate = Note("long");
    button->OnLongPressEndDelegate = Note("end");

    Down();
    StepFrames(1, 0.1);
    Up();
    StepFrames();
    EXPECT_THAT(heard, ElementsAre("click"));
    heard.clear();

    // The press lands in the first frame; the hold passes 0.2 s in the third.
    Down();
    StepFrames(1, 0.1);
    StepFrames(1, 0.1);
    EXPECT_THAT(heard, ElementsAre());
    // Counted from the press frame, the hold stands at 0.1 s after the second frame and at 0.1 +
    // 0.15 = 0.25 s after this one.
    StepFrames(1, 0.15);
    EXPECT_THAT(heard, ElementsAre("long"));
    StepFrames(2, 0.1);
    Up();
    StepFrames();
    EXPECT_THAT(heard, ElementsAre("long", "end"));
    heard.clear();

    Down();
    StepFrames(1, 0.05);
    // The square's edge lies 10 from its middle, so 60 is well outside. The half second that
    // follows would be enough for a long press, yet only the end call comes, on release.
    InjectTouch({1, TouchPhase::Moved, At(0, 60)});
    StepFrames(5, 0.1);
    Up(0, 60);
    StepFrames();
    EXPECT_THAT(heard, ElementsAre("end"));
}

TEST_F(OtherWidgets, AHoldToConfirmButtonFillsOverTwoSecondsAndDrainsWhenLetGoEarly) {
    ShowScreen(Pad(R"({ "class": "Quill.UI.PressedBtn",
                        "_pressedBg": { "$object": "Panel/Pad/Bg", "$component": "ToolkitSprite" },
                        "_progressBar": { "$object": "Panel/Pad/Bar", "$component": "ToolkitSprite" },
                        "_finishImage": { "$object": "Panel/Pad/Done", "$component": "ToolkitSprite" } })",
                   R"({ "name": "Bg", "components": [{ "class": "ToolkitSprite" }] },
                      { "name": "Bar", "components": [{ "class": "ToolkitSprite", "type": "Filled" }] },
                      { "name": "Done", "components": [{ "class": "ToolkitSprite" }] })"));
    auto* held = PadObject().GetComponent<PressedBtn>();
    auto* bar = PadObject().Find("Bar")->GetComponent<Vellum::ToolkitSprite>();
    auto* done = PadObject().Find("Done")->GetComponent<Vellum::ToolkitSprite>();
    EXPECT_FALSE(bar->Enabled());
    EXPECT_FALSE(done->Enabled());

    Down();
    StepFrames(8);
    EXPECT_TRUE(bar->Enabled());
    // Eight frames fill about half, so one frame adds roughly 1/16, or 0.0625; the tolerance of
    // 0.07 allows for being one frame off.
    EXPECT_NEAR(bar->FillAmount(), 0.5, 0.07);
    Up();
    // Four frames take away about 4/16, from 0.5 down to 0.25, so it drains as fast as it fills.
    // The bar stays visible until nothing is left.
    StepFrames(4);
    EXPECT_NEAR(held->Pressed(), 0.25, 0.07);
    EXPECT_TRUE(bar->Enabled());
    StepFrames(6);
    EXPECT_FALSE(bar->Enabled());
    EXPECT_FALSE(held->HasFinished());

    Down();
    StepFrames(20);
    EXPECT_TRUE(held->HasFinished());
    EXPECT_TRUE(done->Enabled());
    EXPECT_FALSE(bar->Enabled());
    // Finished, it takes no more presses.
    Up();
    StepFrames();
    Down();
    StepFrames(2);
    EXPECT_FALSE(bar->Enabled());
    Up();
    StepFrames();
}

TEST_F(OtherWidgets, AFloatingButtonFollowsTheFingerAndSnapsToTheNearerSideWithinTheScreen) {
    ShowScreen(Pad(R"({ "class": "Quill.UI.FloatButton", "localContentHalfWidth": 50,
                        "localContentHalfHeight": 100 })"));
    SceneObject& pad = PadObject();
    auto* button = pad.GetComponent<FloatButton>();
    Down();
    StepFrames();
    InjectTouch({1, TouchPhase::Moved, At(-5, 45)});
    StepFrames();
    InjectTouch({1, TouchPhase::Moved, At(-20, 95)});
    StepFrames();
    // Once the drag has begun the button keeps under the finger.
    EXPECT_NEAR(pad.LocalPosition().x, -20, 1);
    EXPECT_NEAR(pad.LocalPosition().y, 95, 1);
    EXPECT_TRUE(button->hasDraged);
    Up(-20, 95);
    StepFrames(3);
    // The pad is 20 wide and high, so its centre stops 10 short of the content's edges: 50 - 10 =
    // 40 across and 100 - 10 = 90 up. Let go at x -20 it goes left, and y 95 is pulled back to 90.
    EXPECT_NEAR(pad.LocalPosition().x, -40, 0.01);
    EXPECT_NEAR(pad.LocalPosition().y, 90, 0.01);

    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // An x of 0 goes to the right side, z passes through unchanged, and y changes only when it
    // lies beyond 90 either way.
    for (const Case& each :
         {Case{{0, 0, 3}, {40, 0, 3}}, Case{{-1, -200, 0}, {-40, -90, 0}}, Case{{12, 50, 0}, {40, 50, 0}}}) {
        const Vector3 to = button->FinalPosition(each.from);
        EXPECT_EQ(to, each.to) << each.from.x << "," << each.from.y;
    }
}

TEST_F(OtherWidgets, ARepeatingButtonCallsBackEveryThirdOfASecondWhileHeld) {
    ShowScreen(Pad(R"({ "class": "Quill.UI.CUILongPressButton" })"));
    int calls = 0;
    PadObject().GetComponent<CUILongPressButton>()->callback = [&](SceneObject*) { ++calls; };
    Down();
    // Thirty frames of 1/30 s make one second, hence three calls. The fourth arrives in the frame
    // after the release, and another second without a touch adds none.
    StepFrames(30, 1.0 / 30);
    EXPECT_EQ(calls, 3);
    Up();
    StepFrames();
    EXPECT_EQ(calls, 4);
    StepFrames(30, 1.0 / 30);
    EXPECT_EQ(calls, 4);
}

TEST_F(OtherWidgets, ProgressBadgeAndSwipeAreaShowWhatTheyAreGiven) {
    ShowScreen(Pad(R"({ "class": "ToolkitSprite" }, { "class": "Quill.UI.UIAlertIcon" },
                      { "class": "Quill.UI.CSlideArea", "sensity": 10 },
                      { "class": "Quill.UI.ProgressBar",
                        "_numLabel": { "$object": "Panel/Pad/Count", "$component": "ToolkitLabel" },
                        "_numSprite": { "$object": "Panel/Pad/Fill", "$component": "ToolkitSprite" } })",
                   R"({ "name": "Count", "components": [{ "class": "ToolkitLabel" }] },
                      { "name": "Fill", "components": [{ "class": "ToolkitSprite", "type": "Filled" }] })"));
    // `swipes` has to be global because a later script reads it after the touches. A total of zero
    // updates the text but leaves the fill at the earlier 0.75. The badge uses the Count label
    // although the JSON gives it none.
    RunScript(R"lua(
        local pad = root:Find("Panel/Pad")
        local bar = pad:GetComponent("Quill.UI.ProgressBar")
        local count = root:Find("Panel/Pad/Count"):GetComponent("ToolkitLabel")
        local fill = root:Find("Panel/Pad/Fill"):GetComponent("ToolkitSprite")
        bar:SetNum(3, 4)
        assert(count.text == "3/4" and math.abs(fill.fillAmount - 0.75) < 1e-6, count.text)
        bar:SetNum(2, 0)
        assert(count.text == "2/0" and math.abs(fill.fillAmount - 0.75) < 1e-6, count.text)

        local icon = pad:GetComponent("Quill.UI.UIAlertIcon")
        icon:SetVisible(true, true, 12)
        assert(icon.Visible and icon.label == count and count.text == "12")
        icon.Visible = false
        assert(not icon.Visible and not count.enabled)

        swipes = {}
        pad:GetComponent("Quill.UI.CSlideArea"):SetLuaDragCallback({ name = "area" }, function(self, go, negative)
            swipes[#swipes + 1] = self.name .. " " .. go.Name .. " " .. tostring(negative)
        end)
    )lua");
    EXPECT_THAT(ScriptError("root:Find('Panel/Pad'):GetComponent('Quill.UI.ProgressBar'):SetNum('x', 1)"),
                HasSubstr("SetNum"));
    // Horizontal by default: each drag step past ten pixels across is reported, steps along the other axis are not.
    Down();
    StepFrames();
    // The changes across are 0, -30, -5, 0 and 35. Only -30 and 35 pass ten pixels, so two calls
    // arrive, with `negative` true and then false.
    for (const Vector2 to : {Vector2{0, 60}, Vector2{-30, 60}, Vector2{-35, 60}, Vector2{-35, 0}, Vector2{0, 0}}) {
        InjectTouch({1, TouchPhase::Moved, At(to.x, to.y)});
        StepFrames();
    }
    Up();
    StepFrames();
    EXPECT_EQ(RunScript<std::string>("return table.concat(swipes, ',')"), "area Pad true,area Pad false");
}

TEST_F(OtherWidgets, TemplateTextsFindTheLabelsListedForTheTemplateTheObjectWasClonedFrom) {
    // Three rows name Pad, but Missing has no object and Plain has no label, which leaves Title.
    // The rows must be loaded before the screen is shown, as the count is read straight
    // afterwards.
    Quill::Testing::LoadDesignTables(R"({ PrefabTextSet_Content = {
        { PrefabName = "Pad", Path = "Title" }, { PrefabName = "Pad", Path = "Missing" },
        { PrefabName = "Pad", Path = "Plain" }, { PrefabName = "Other", Path = "Title" } } })");
    // The json delimiter is needed because the name ends in a bracket and a quote, which would
    // close a plain raw string.
    ShowScreen(R"json({ "name": "Pad(Clone)", "components": [{ "class": "Quill.UI.PrefabTextSet" }], "children": [
                    { "name": "Title", "components": [{ "class": "ToolkitLabel" }] }, { "name": "Plain" }] })json");
    auto* texts = RunScript<SceneObject*>("return root:Find('Panel/Pad(Clone)')")->GetComponent<PrefabTextSet>();
    EXPECT_EQ(texts->FoundCount(), 1);
    EXPECT_THAT(log.lines, testing::Contains("Pad"));
}

} // namespace
} // namespace Quill::UI
