/*
 * Checks how CSceneRootMgr shows and hides a screen's tab roots and when it raises LoadingEnd. The
 * fixture makes three hidden tabs and counts the events, Switcher adds the component and steps the
 * frame in which it starts, and Shown gives the tabs' state as text. Inst and CurrentTabIndex are
 * static, so they are shared by all switchers, and a starting tab must be chosen before that first
 * frame.
 */
#include "core/bindings/bindings.h"
#include "core/event_manager.h"
#include "engine/application.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "ui/bindings/bindings.h"
#include "ui/markers.h"
#include "ui/scene_root_mgr.h"

#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using namespace Testing;
using Plinth::SceneObject;

class SceneRootMgrTest : public testing::Test {
protected:
    SceneRootMgrTest() {
        Core::BindCore();
        BindUI();
        Core::EventManager::AddListener(Core::EnumEventType::LoadingEnd, Action([this] { ++loadingEnds; }));
        for (const char* name : {"Tab0", "Tab1", "Tab2"}) {
            SceneObject& tab = SceneObject::Create(name, &screen);
            tab.SetActive(false);
            tabs.emplace_back(&tab);
        }
    }
    ~SceneRootMgrTest() override { Plinth::Application::Shutdown(); }

    Ref<CSceneRootMgr> Switcher(bool withRoots = true) {
        const Ref<CSceneRootMgr> switcher = screen.AddComponent<CSceneRootMgr>();
        if (withRoots)
            switcher->_Scenes = tabs;
        // The roots must be in place by now, because a tab chosen beforehand is shown during this
        // frame.
        StepFrames();
        return switcher;
    }

    // One digit per tab in order, so "010" means that only Tab1 is active.
    std::string Shown() const {
        std::string shown;
        for (const Handle<SceneObject>& tab : tabs)
            shown += tab->ActiveSelf() ? '1' : '0';
        return shown;
    }

    SceneObject& screen = SceneObject::Create("Screen");
    std::vector<Handle<SceneObject>> tabs;
    int loadingEnds = 0;
};

TEST_F(SceneRootMgrTest, SwitchingShowsAndHidesRootsAndTheFirstEndsTheLoading) {
    const Ref<CSceneRootMgr> switcher = Switcher();
    // The scripts chose no tab, so starting touched nothing.
    EXPECT_EQ(Shown(), "000");
    EXPECT_EQ(loadingEnds, 0);
    EXPECT_EQ(CSceneRootMgr::Inst(), switcher.Get());
    struct Case {
        int index;
        bool visible;
        const char* shown;
        int loadingEnds;
    };
    // The rows build on each other. Indices -1 and 5 are out of range and change nothing. Showing
    // index 0 raises LoadingEnd each time, even when that tab is already visible, while 1 and 2
    // raise none.
    const Case cases[] = {
        {1, true, "010", 0}, {-1, true, "010", 0}, {5, true, "010", 0},  {0, false, "010", 0},
        {0, true, "110", 1}, {0, true, "110", 2},  {1, false, "100", 2}, {2, true, "101", 2},
    };
    for (const Case& each : cases) {
        switcher->SetSceneVisible(each.index, each.visible);
        EXPECT_EQ(Shown(), std::string(each.shown)) << each.index << each.visible;
        EXPECT_EQ(loadingEnds, each.loadingEnds) << each.index << each.visible;
    }
    RunScript(R"(
        local Mgr = Quill.UI.CSceneRootMgr
        assert(Mgr.CurrentTabIndex == -1 and #Mgr.Inst._Scenes == 3)
        Mgr.Inst:SetSceneVisible(2, false))");
    EXPECT_EQ(Shown(), "100");
}

TEST_F(SceneRootMgrTest, AChosenFirstTabIsShownAtTheStartEvenWithoutRoots) {
    for (const bool withRoots : {true, false}) {
        // The first pass leaves Tab0 shown, so it is hidden again. `loadingEnds` runs on across
        // both passes: it reaches 2 because the event also comes without roots.
        tabs[0]->SetActive(false);
        RunScript("Quill.UI.CSceneRootMgr.CurrentTabIndex = 0");
        const Ref<CSceneRootMgr> switcher = Switcher(withRoots);
        EXPECT_EQ(Shown(), withRoots ? "100" : "000");
        EXPECT_EQ(loadingEnds, withRoots ? 1 : 2);
        switcher->DestroyImmediate();
        EXPECT_EQ(CSceneRootMgr::CurrentTabIndex, -1);
        EXPECT_EQ(CSceneRootMgr::Inst(), nullptr);
    }
}

TEST_F(SceneRootMgrTest, DestroyingAnOlderSwitcherLeavesTheNewerOne) {
    const Ref<CSceneRootMgr> older = Switcher();
    const Ref<CSceneRootMgr> newer = SceneObject::Create("Other").AddComponent<CSceneRootMgr>();
    // Set after both switchers exist, so the -1 below comes from destroying the older one, which
    // resets the index although Inst stays with the newer.
    CSceneRootMgr::CurrentTabIndex = 2;
    older->DestroyImmediate();
    EXPECT_EQ(CSceneRootMgr::Inst(), newer.Get());
    EXPECT_EQ(CSceneRootMgr::CurrentTabIndex, -1);
}

TEST_F(SceneRootMgrTest, MarkersAreThereForTemplatesAndScripts) {
    screen.AddComponent<AutoResolution>();
    screen.AddComponent<C3DTouchMgr>();
    SetGlobal("screen", Ref<SceneObject>(&screen));
    RunScript(R"(
        assert(screen:GetComponent(AutoResolution) and screen:GetComponent(Quill.UI.C3DTouchMgr))
        assert(Quill.UI.SpriteUsageAttribute()))");
}

} // namespace
} // namespace Quill::UI
