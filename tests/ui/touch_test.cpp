#include "core/bindings/bindings.h"
#include "core/screen_log_handler.h"
#include "core/utility.h"
#include "engine/scene.h"
#include "script/bind.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/camera.h"
#include "toolkit/events.h"
#include "toolkit/vellum_util.h"
#include "ui/base_wnd.h"
#include "ui/bindings/bindings.h"
#include "ui/ui_common_def.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using namespace Plinth::Testing;
using namespace Vellum::Testing;
using Plinth::SceneObject;
using Plinth::Vector2;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Vellum::ToolkitCamera;

// What lies under a touch, through the real UI camera: the front panel holds A; the back panel holds B over D by
// their own depths, and C; E is a collider without a widget, and F a widget in a panel of depth 0 in front of it.
class TouchTest : public Stage {
protected:
    TouchTest() {
        Vellum::BindToolkit();
        Core::BindCore();
        BindUI();
    }

    SceneObject& ShowPanels() {
        const std::string bare = R"({ "name": "E", "position": [-40, -80, 0],
                                      "components": [{ "class": "Plinth.BoxCollider", "size": [20, 20, 0] }] })";
        SceneObject& shown = Show(UiScreen(UiPanel("Front", 5, Touchable("A", 0, 0, 40, 0)) + "," +
                                           UiPanel("Back", 1,
                                                   Touchable("D", 0, 0, 60, 2) + "," + Touchable("B", 0, 0, 60, 9) +
                                                       "," + Touchable("C", 0, 60, 30, 0)) +
                                           "," + UiPanel("Flat", 0, Touchable("F", 40, 80, 20, 0)) + "," + bare));
        shown.SetName("Screen");
        StepFrames();
        return shown;
    }

    static std::vector<std::string> NamesUnder(Vector2 point) {
        std::vector<std::string> names;
        if (const auto line = Core::Utility::GetScreenStagels(point)) {
            for (const Ref<SceneObject>& each : *line)
                names.push_back(each->Name());
        }
        return names;
    }

    static void Tap(Vector2 at) {
        InjectTouch({1, TouchPhase::Began, at});
        StepFrames();
        InjectTouch({1, TouchPhase::Ended, at});
        StepFrames();
    }
};

TEST_F(TouchTest, TheStagelsUnderAPointRunFromTheDeepestWidgetToTheRoot) {
    ShowPanels();
    struct Case {
        Vector2 at;
        std::vector<std::string> line;
    };
    const Case cases[] = {
        // The front panel's depth beats the back widgets' own.
        {At(0, 0), {"A", "Front", "Screen"}},
        {At(0, -25), {"B", "Back", "Screen"}},
        {At(0, 60), {"C", "Back", "Screen"}},
        // Nothing ranks above depth 0 here, so the nearest collider is taken, with or without a widget.
        {At(-40, -80), {"E", "Screen"}},
        {At(40, 80), {"F", "Flat", "Screen"}},
        {At(-45, 90), {}},
    };
    for (const Case& each : cases)
        EXPECT_THAT(NamesUnder(each.at), ElementsAreArray(each.line)) << each.at.x << "," << each.at.y;

    // Scripts get the same line, or nil.
    EXPECT_EQ(RunScript<std::string>(R"(
        local line = Quill.Engine.Utility.GetScreenStagels(Plinth.Vector2(50, 75))
        local names = {}
        for i = 0, #line - 1 do names[#names + 1] = line[i].Name end
        return table.concat(names, "/") .. (Quill.Engine.Utility.GetScreenStagels(Plinth.Vector2(5, 190)) == nil
                                            and " none" or " some"))"),
              "B/Back/Screen none");
}

TEST_F(TouchTest, NoUICameraMeansNothingLiesUnderAPoint) {
    SceneObject& shown = ShowPanels();
    shown.GetComponent<ToolkitCamera>()->SetEnabled(false);
    EXPECT_THAT(NamesUnder(At(0, 0)), testing::IsEmpty());
    EXPECT_FALSE(Vellum::VellumUtil::HasTouchOnUI({At(0, 0).x, At(0, 0).y, 0}));
}

TEST_F(TouchTest, OverUIAndSelectedUIFollowTheLastTouch) {
    ShowPanels();
    const auto selected = [] {
        const SceneObject* object = CUICommonDef::SelectedUI();
        return object ? object->Name() : std::string("-");
    };
    Tap(At(0, 60));
    EXPECT_EQ(ToolkitCamera::lastEventPosition, At(0, 60));
    EXPECT_EQ(selected(), "C");
    EXPECT_TRUE(CUICommonDef::IsOverUI());
    EXPECT_EQ(CUICommonDef::SelectedUIWithRacast()->Name(), "C");

    // Only the casting ones look again.
    ToolkitCamera::lastEventPosition = At(0, 0);
    EXPECT_EQ(selected(), "C");
    EXPECT_EQ(CUICommonDef::SelectedUIWithRacast()->Name(), "A");
    EXPECT_EQ(selected(), "A");

    Tap(At(-45, 90));
    EXPECT_EQ(selected(), "-");
    EXPECT_FALSE(CUICommonDef::IsOverUI());
    EXPECT_EQ(CUICommonDef::SelectedUIWithRacast(), nullptr);

    Tap(At(0, -25));
    EXPECT_EQ(RunScript<std::string>(R"(
        local Def = Quill.UI.CUICommonDef
        return tostring(Def.IsOverUI()) .. " " .. Def.SelectedUI().Name .. " " .. Def.SelectedUIWithRacast().Name)"),
              "true B B");
}

TEST_F(TouchTest, ATouchOnTheUILayerCountsWithinReach) {
    SceneObject& shown = ShowPanels();
    ASSERT_EQ(Vellum::VellumUtil::UILayerMask(), 1 << Plinth::Layers::NameToLayer("UI"));
    EXPECT_EQ(RunScript<int>("return Quill.UI.VellumUtil.UILayerMask"), Vellum::VellumUtil::UILayerMask());
    SceneObject& a = *shown.Find("Front/A");
    const int ui = Plinth::Layers::NameToLayer("UI");
    struct Case {
        int layer;
        // In the root's units, a hundredth of the world's; the camera's ray starts 10 in front of the root.
        float z;
        bool touched;
    };
    for (const Case& each : {Case{0, 0, false}, Case{ui, 0, true}, Case{ui, 8900, true}, Case{ui, 9100, false}}) {
        a.SetLayer(each.layer);
        a.SetLocalPosition({0, 0, each.z});
        EXPECT_EQ(Vellum::VellumUtil::HasTouchOnUI({At(0, 0).x, At(0, 0).y, 0}), each.touched)
            << each.layer << " " << each.z;
    }
    a.SetLocalPosition({});
    EXPECT_TRUE(RunScript<bool>("return Quill.UI.VellumUtil.HasTouchOnUI(Plinth.Vector3(50, 100, 0))"));
}

TEST_F(TouchTest, ATapPrintsThePathOfTheWidgetUnderItWhileAsked) {
    ShowPanels();
    SceneObject& console = SceneObject::Create("Console");
    const Ref<Core::ScreenLogHandler> handler = console.AddComponent<Core::ScreenLogHandler>();
    console.SetActive(true);
    StepFrames();
    const auto printed = [&] {
        std::vector<std::string> lines;
        std::ranges::copy_if(log.lines, std::back_inserter(lines),
                             [](const std::string& line) { return line.starts_with("***"); });
        log.lines.clear();
        return lines;
    };

    Tap(At(0, -25));
    EXPECT_THAT(printed(), testing::IsEmpty());

    SetGlobal("console", handler);
    RunScript("console.PrintColliderName = true");
    Tap(At(0, -25));
    EXPECT_THAT(printed(), ElementsAre("********Print start**********", "***Screen", "***Back", "***B",
                                       "********Print end**********"));
    // The mouse's left button counts as well; a tap on nothing, or a finger that only moves, prints nothing.
    InjectTouch({Plinth::Input::MOUSE_FINGER, TouchPhase::Began, At(0, 0)});
    StepFrames();
    EXPECT_THAT(printed(), ElementsAre("********Print start**********", "***Screen", "***Front", "***A",
                                       "********Print end**********"));
    InjectTouch({Plinth::Input::MOUSE_FINGER, TouchPhase::Ended, At(0, 0)});
    Tap(At(-45, 90));
    InjectTouch({1, TouchPhase::Began, At(-45, 90)});
    StepFrames();
    InjectTouch({1, TouchPhase::Moved, At(0, 0)});
    StepFrames();
    EXPECT_THAT(printed(), testing::IsEmpty());
}

// A window that closes when a touch goes down outside it, as some tooltips do.
class PassThroughWnd final : public CBaseWnd {
    void OnUpdate() override { ClickThroughToClose(); }
};

TEST_F(TouchTest, ATouchOutsideTheWindowAndNotOnAPanelInFrontClosesIt) {
    Script::Class<PassThroughWnd, CBaseWnd>("PassThroughWnd");
    SceneObject& shown = ShowPanels();
    int closes = 0;
    shown.Find("Back")->AddComponent<PassThroughWnd>()->CloseAction = [&] { ++closes; };
    StepFrames();
    struct Case {
        Vector2 at;
        int closes;
    };
    const Case cases[] = {
        {At(0, -25), 0},   // on the window's own widget
        {At(0, 0), 0},     // on a panel in front of it
        {At(40, 80), 1},   // on a panel behind it
        {At(-40, -80), 1}, // on a collider in no panel
        {At(-45, 90), 1},  // on nothing
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", each.at.x, each.at.y));
        closes = 0;
        Tap(each.at);
        EXPECT_EQ(closes, each.closes);
    }
    closes = 0;
    InjectTouch({1, TouchPhase::Began, At(-45, 90)});
    StepFrames();
    StepFrames(3);
    EXPECT_EQ(closes, 1) << "only the frame in which the finger goes down";
    InjectTouch({1, TouchPhase::Ended, At(-45, 90)});
    StepFrames();
}

} // namespace
} // namespace Quill::UI
