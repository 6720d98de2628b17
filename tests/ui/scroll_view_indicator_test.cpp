/*
 * Places an indicator beside a vertical list and checks that its gradient, arrow, bar and end node
 * follow the list's scrolling. OpenIndicator builds the screen, fills the fixture's pointers and
 * runs a frame; the tests then press, drag or set the scroll amount on the list's view and look at
 * the indicator's widgets. Most of the expected changes are read after a further frame, but the
 * bar has to answer a drag at once.
 */
#include "scroll_stage.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/sprite.h"
#include "ui/scroll_view_indicator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using Plinth::Vector3;

// Three boxes of 100 stacked downwards from the clip's top: the content runs from 50 down to -250.
const std::string COLUMN =
    Box("A", 0, 0, 100, 100) + "," + Box("B", 0, -100, 100, 100) + "," + Box("C", 0, -200, 100, 100);

// `children` is pasted in as JSON, so several children need commas between them, and an empty
// string gives an empty array. The doubled braces are fmt's way of writing a single one.
std::string Sprite(const std::string& name, int width, int height, const std::string& children = "") {
    return fmt::format(R"({{ "name": "{}", "components": [{{ "class": "ToolkitSprite", "width": {}, "height": {} }}],
                             "children": [{}] }})",
                       name, width, height, children);
}

// The indicator beside the list, with its gradient, arrow and bar; `extra` adds to its behaviour's fields.
std::string Indicator(const std::string& type, const std::string& extra = "") {
    // The text starts with a comma because ScrollScreen puts it right after the list's own object.
    // The object paths are resolved by name, so renaming a node here means changing the references
    // to it too.
    return R"(, { "name": "Indicator", "components": [{ "class": "ToolkitPanel", "depth": 0 },
                                                      { "class": ")" +
           type + R"(" )" + extra + R"( }],
                  "children": [)" +
           Sprite("GradientSprite", 10, 20, Sprite("ArrowSprite", 8, 8)) + R"(,
                      { "name": "VerticalScrollBar", "components": [{ "class": "ToolkitScrollBar",
                            "foregroundWidget": { "$object": "Indicator/VerticalScrollBar/Thumb",
                                                  "$component": "ToolkitSprite" },
                            "backgroundWidget": { "$object": "Indicator/VerticalScrollBar/Track",
                                                  "$component": "ToolkitSprite" },
                            "fillDirection": "TopToBottom" }],
                        "children": [)" +
           Sprite("Thumb", 6, 10) + "," + Sprite("Track", 8, 10) + R"(] },
                      { "name": "EndMark" }] })";
}

class ScrollViewIndicatorTest : public ScrollStage {
protected:
    // Open has to come first, since it sets `object`, through whose parent the indicator is found.
    // The lookup by UIScrollViewIndicator serves the custom type as well. The closing frame runs
    // before a test reads any layout.
    void OpenIndicator(const std::string& type, const std::string& content = COLUMN, const std::string& extra = "") {
        Open(R"(, { "class": "ToolkitScrollView", "movement": "Vertical" })", content, Indicator(type, extra));
        SceneObject& at = *object->Parent()->Find("Indicator");
        indicator = at.GetComponent<UIScrollViewIndicator>();
        gradient = at.Find("GradientSprite")->GetComponent<Vellum::ToolkitSprite>();
        arrow = at.Find("GradientSprite/ArrowSprite")->GetComponent<Vellum::ToolkitSprite>();
        bar = at.Find("VerticalScrollBar")->GetComponent<Vellum::ToolkitScrollBar>();
        Frame();
    }

    // True when thumb and track are both enabled, so a false result can mean that just one of them
    // is off.
    bool BarShown() const { return bar->foregroundWidget->Enabled() && bar->backgroundWidget->Enabled(); }

    using SceneObject = Plinth::SceneObject;
    // These stay null until OpenIndicator has run and then point into the screen it opened.
    UIScrollViewIndicator* indicator = nullptr;
    Vellum::ToolkitSprite* gradient = nullptr;
    Vellum::ToolkitSprite* arrow = nullptr;
    Vellum::ToolkitScrollBar* bar = nullptr;
};

TEST_F(ScrollViewIndicatorTest, TheArrowShowsMoreBelowAndTheBarShowsOnlyWhileTheContentMoves) {
    OpenIndicator("UIScrollViewIndicator");
    EXPECT_TRUE(indicator->inited);
    // Along the bottom edge of the clip, and a bar just inside its right edge as high as the clip.
    EXPECT_EQ(gradient->Width(), 100);
    // The clip is 100 high around 0, so its bottom edge lies at -50.
    EXPECT_EQ(gradient->Owner().LocalPosition(), Vector3(0, -50, 0));
    // The clip's right edge is at 50; 47 stays 3 short of it, half the thumb's width of 6.
    EXPECT_EQ(bar->Owner().LocalPosition(), Vector3(47, 0, 0));
    EXPECT_EQ(bar->foregroundWidget->Height(), 100);
    EXPECT_EQ(bar->backgroundWidget->Height(), 100);
    EXPECT_EQ(view->VerticalScrollBar(), bar);
    // The scene gives the indicator's panel depth 0, so this holds because the indicator moved
    // itself one above the list.
    EXPECT_EQ(indicator->Owner().GetComponent<Vellum::ToolkitPanel>()->Depth(), panel->Depth() + 1);
    EXPECT_EQ(gradient->Alpha(), 1);
    EXPECT_TRUE(arrow->Enabled());

    view->Press(true);
    view->Drag({0, 1});
    // No frame has run since the drag, so the bar must be switched on by the drag itself.
    EXPECT_TRUE(BarShown());
    view->Drag({0, 20});
    Frame();
    EXPECT_FALSE(arrow->Enabled()) << "hidden under the finger";
    view->Press(false);
    Frame();
    EXPECT_TRUE(arrow->Enabled());
    EXPECT_TRUE(BarShown()) << "still moving";
    // Forty frames give the released list time to come to rest, after which the bar goes.
    Frame(40);
    EXPECT_FALSE(BarShown());

    // The content is 300 high in a clip of 100, so it can travel 200. An amount of 1 uses all of
    // that and leaves nothing below; 0.5 leaves 100.
    view->SetDragAmount(0, 1, true);
    Frame();
    EXPECT_FALSE(arrow->Enabled()) << "nothing more below";
    view->SetDragAmount(0, 0.5F, true);
    Frame();
    EXPECT_TRUE(arrow->Enabled());

    Testing::RunScript(R"(
        local indicator = root:Find("Indicator"):GetComponent(UIScrollViewIndicator)
        indicator.ArrowSpriteAlpha = 0.25
        assert(indicator.ArrowSpriteAlpha == 0.25)
        assert(UIScrollViewIndicator.ArrowSpritePath == "GradientSprite/ArrowSprite"))");
    EXPECT_FLOAT_EQ(arrow->Alpha(), 0.25F);
    // Assigning a table where a number belongs must raise a script error that names the property.
    EXPECT_THAT(
        Testing::ScriptError("root:Find('Indicator'):GetComponent(UIScrollViewIndicator).ArrowSpriteAlpha = {}"),
        testing::HasSubstr("ArrowSpriteAlpha"));
}

TEST_F(ScrollViewIndicatorTest, ContentThatFitsShowsNoGradientAndAHiddenBarIgnoresDrags) {
    OpenIndicator("UIScrollViewIndicator", Box("A", 0, 0, 100, 60), R"(, "showVerticalScrollBar": false)");
    EXPECT_EQ(gradient->Alpha(), 0);
    EXPECT_FALSE(bar->Owner().ActiveSelf());
    // Whether the hidden bar's sprites are enabled is left open; what counts is that neither the
    // drag nor the frames after it change that.
    const bool before = BarShown();
    view->Press(true);
    view->Drag({0, 1});
    view->Drag({0, 20});
    view->Press(false);
    EXPECT_EQ(BarShown(), before);
    Frame(40);
    EXPECT_EQ(BarShown(), before);
}

TEST_F(ScrollViewIndicatorTest, TheCustomIndicatorShowsItsNodeAtTheEndOfTheList) {
    OpenIndicator("UIScrollViewIndicatorCustom", COLUMN,
                  R"(, "enableShowNode": true, "showNode": { "$object": "Indicator/EndMark" })");
    // The cast holds because the scene was opened with the custom class name just above.
    auto* custom = static_cast<UIScrollViewIndicatorCustom*>(indicator);
    SceneObject* mark = custom->showNode.Get();
    EXPECT_EQ(mark->LocalPosition(), Vector3(0, -50, 0));
    EXPECT_FALSE(mark->ActiveSelf());
    view->SetDragAmount(0, 1, true);
    Frame();
    EXPECT_TRUE(mark->ActiveSelf());
    view->SetDragAmount(0, 0, true);
    Frame();
    EXPECT_FALSE(mark->ActiveSelf());

    // Once not wanted, a shown node goes.
    view->SetDragAmount(0, 1, true);
    Frame();
    // The list is still at its end here, so the switch alone must hide the node on the next frame.
    custom->enableShowNode = false;
    Frame();
    EXPECT_FALSE(mark->ActiveSelf());
}

} // namespace
} // namespace Quill::UI
