/*
 * Runs levels through the loading screen and judges the loads by the order of the broadcast
 * events, collected as strings in `events`, together with the queue and the screen's visibility.
 * LoadLevel puts a load in the queue, frames are stepped until the queue is empty, and then the
 * list is compared as a whole. A load has two halves that may finish in either order: the scene,
 * announced by 89, and the windows of its group, announced by 93. The screen stays up until both
 * are done.
 */
#include "core/app_client.h"
#include "core/switch_mgr.h"
#include "engine/scene.h"
#include "resources/resource_mgr.h"
#include "support/scripting.h"
#include "toolkit/label.h"
#include "toolkit/progress_bar.h"
#include "ui/loading_stage.h"
#include "ui/loading_wnd.h"

namespace Quill::UI {
namespace {

using namespace Testing;
using Core::CAppClient;
using Group = CUIManager::EUIModuleGroup;
using Plinth::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

// The loading screen, visible, on the UI root, with a label and a bar for its progress.
class LoadingWnd : public LoadingStage {
protected:
    LoadingWnd() {
        SceneObject& object = SceneObject::Create("Loading", &root);
        screen = object.AddComponent<CLoadingWnd>();
        screen->percentageLabel = SceneObject::Create("Percent", &object).AddComponent<Vellum::ToolkitLabel>().Get();
        screen->progressBar = SceneObject::Create("Bar", &object).AddComponent<Vellum::ToolkitProgressBar>().Get();
    }

    // The screen hides by switching its object off, not by destroying it, so the handle stays
    // usable after a load.
    bool Hidden() const { return !screen->Owner().ActiveSelf(); }
    // A load leaves the queue when its scene half is over; its windows may still be outstanding.
    // Assert the result, since a load that hangs shows only there.
    bool LoadEnded() {
        return StepUntil([&] { return screen->LoadingQueue().empty(); });
    }
    // A bare object is enough for the login group: the tests look at whether its window loads and
    // is shown, not at what it contains.
    void LoadLoginWindow() { Ship("ui/prefab/login/loginwnd.prefab", R"({ "name": "LoginWnd" })"); }

    Handle<CLoadingWnd> screen;
};

TEST_F(LoadingWnd, LevelChangesQueueAndEachStartsOnceTheOneBeforeHasFinished) {
    Level("Town");
    Level("Castle");
    EXPECT_EQ(CLoadingWnd::Inst(), screen.Get());
    screen->LoadLevel("Town", Group::ENone);
    screen->LoadLevel("Castle", Group::ENone);
    // Keys and names are copied out as values, because the contexts leave the queue as their loads
    // finish.
    std::vector<std::pair<std::uint32_t, std::string>> queue;
    for (const LoadingContext* each : screen->LoadingQueue())
        queue.emplace_back(each->m_LoadingKey, each->m_levelName);
    EXPECT_THAT(queue, ElementsAre(std::pair(2u, "Town"), std::pair(3u, "Castle")));
    EXPECT_TRUE(screen->IsLoadingScene());
    // Only Town has begun: 88 carries the level being left and 87 the one being entered. Castle is
    // queued but has sent nothing.
    EXPECT_THAT(events, ElementsAre("88 Launch", "87 Town", "93")) << "a group without windows has loaded at once";

    // Stopping at the fourth event, Town's 89, shows the state between the two loads; waiting for
    // an empty queue would show only Castle.
    ASSERT_TRUE(StepUntil([&] { return events.size() > 3; }));
    EXPECT_EQ(CAppClient::CurrentLevelName(), "Town");
    ASSERT_TRUE(LoadEnded());
    // Four events a load and no mixing: Castle's 88 comes after Town's 89.
    EXPECT_THAT(events, ElementsAre("88 Launch", "87 Town", "93", "89", "88 Town", "87 Castle", "93", "89"));
    EXPECT_EQ(CAppClient::CurrentLevelName(), "Castle");
    EXPECT_EQ(screen->CurrentLevelName(), "Castle");
    EXPECT_TRUE(Plinth::Scene::Find("SceneRoot/Castle"));
    EXPECT_FALSE(Plinth::Scene::Find("SceneRoot/Town"));
    EXPECT_EQ(screen->GlobalLoadingKey(), 3u);
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(screen->IsLoadingScene() || screen->IsLoadingUI());
    EXPECT_EQ(screen->Loading(), nullptr);
}

TEST_F(LoadingWnd, TheCurrentLevelAgainIsNotLoadedButAnnouncedAndItsWindowsShownAgain) {
    Level("Town");
    LoadLoginWindow();
    screen->LoadLevel("Town", Group::ELoginUI);
    ASSERT_TRUE(LoadEnded());
    // An ordinary object of the scene, which a real scene load would destroy. Finding it at the
    // end proves that none took place.
    SceneObject& marker = SceneObject::Create("Marker");
    events.clear();

    // The first load hid the screen, so without this the later check for hiding would hold from
    // the start.
    screen->Owner().SetActive(true);
    screen->LoadLevel("Town", Group::ELoginUI);
    // No frame has been stepped yet: the login window is already loaded, so everything but 89 is
    // sent within the LoadLevel call.
    EXPECT_THAT(events, ElementsAre("88 Town", "87 Town", "93", "98 true LoginWnd"));
    // A fake operation takes the place of the scene load, so the load still ends through the
    // queue, one frame later.
    EXPECT_TRUE(dynamic_cast<Core::WaitForSceneLoadFake*>(screen->Loading()));
    StepFrames(1);
    EXPECT_THAT(events, ElementsAre("88 Town", "87 Town", "93", "98 true LoginWnd", "89"));
    EXPECT_TRUE(screen->LoadingQueue().empty());
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(Plinth::Scene::Find("Marker"), &marker) << "the scene stayed";
    EXPECT_TRUE(Plinth::Scene::Find("SceneRoot/Town"));

    struct Case {
        bool enabled;
        std::string current;
        std::string level;
        bool fast;
    };
    // The other rows each change one thing against the first: the switch, the target, and a level
    // named Login, which is refused although it is the current one.
    const Case cases[] = {
        {true, "Town", "Town", true},
        {false, "Town", "Town", false},
        {true, "Town", "Castle", false},
        {true, "Login", "Login", false},
    };
    for (const Case& each : cases) {
        Core::CSwitchMgr::SetFastLoadSceneEnabled(each.enabled);
        // The decision is made against this static name, so no level has to be loaded for a row.
        CAppClient::SetCurrentLevelName(each.current);
        EXPECT_EQ(CLoadingWnd::CanUseFastLoadScene(each.level), each.fast) << each.current << " to " << each.level;
    }
}

TEST_F(LoadingWnd, TheScreenHidesWhenSceneAndWindowsHaveBothFinishedAndThenRunsTheDelayedActions) {
    Level("Town");
    // The loader keeps the login window back until `held` is cleared, which lets the scene finish
    // first in the second half.
    const Ref<HeldLoader> windows = New<HeldLoader>("UI/Prefab/Login/LoginWnd.prefab", R"({ "name": "LoginWnd" })");
    Resources::CResourceMgr::Inst().RegisterLoader(*windows);

    // The windows first: the actions run before the level is announced as loaded.
    screen->PushDelayAction([this] { events.push_back("first"); });
    screen->LoadLevel("Town", Group::ENone);
    // Pushed after LoadLevel, yet it joins the same list as the one pushed before it and runs in
    // the order of pushing.
    screen->PushDelayAction([this] { events.push_back("second"); });
    ASSERT_TRUE(LoadEnded());
    EXPECT_THAT(events, ElementsAre("88 Launch", "87 Town", "93", "first", "second", "89"));

    // The scene first: the screen stays until the windows are in.
    events.clear();
    // The screen must be visible again here, as a hidden one would run the action at once instead
    // of keeping it.
    screen->Owner().SetActive(true);
    screen->PushDelayAction([this] {
        events.push_back("first");
        // One added while the actions run is run in the same pass.
        screen->Owner().SetActive(true);
        // The screen is already hidden when its actions run, so it is switched on first to have
        // this one queued.
        screen->PushDelayAction([this] { events.push_back("added"); });
    });
    screen->LoadLevel("Town", Group::ELoginUI);
    ASSERT_TRUE(LoadEnded());
    StepFrames(3);
    // The scene half is over and its load has left the queue, yet neither 93 nor the actions have
    // come, because the window is still held back.
    EXPECT_THAT(events, ElementsAre("88 Town", "87 Town", "89"));
    EXPECT_FALSE(Hidden());
    EXPECT_TRUE(screen->IsLoadingUI());
    windows->held = false;
    ASSERT_TRUE(StepUntil([&] { return CUIManager::IsLoaded(&CUIResources::LoginWnd()); }));
    // The screen hears 93 before the test does.
    EXPECT_THAT(events, ElementsAre("88 Town", "87 Town", "89", "first", "added", "93", "98 true LoginWnd"));
    // Hiding once more finds the list of actions empty, so the seven entries stay seven.
    screen->HideLoadingView();
    EXPECT_EQ(events.size(), 7u) << "the actions ran once";

    // While the screen is hidden an action runs at once.
    bool ran = false;
    screen->PushDelayAction([&] { ran = true; });
    EXPECT_TRUE(ran);
}

// Once an action has destroyed the screen, the rest of the list is dropped, but the load that was
// running them still announces 89.
TEST_F(LoadingWnd, ADelayedActionMayDestroyTheScreenAtOnce) {
    Level("Town");
    screen->PushDelayAction([this] {
        events.push_back("gone");
        screen->Owner().DestroyImmediate();
    });
    screen->PushDelayAction([this] { events.push_back("after"); });
    screen->LoadLevel("Town", Group::ENone);
    // LoadEnded reads the screen through its handle, which is dead by then, so a fixed number of
    // frames is stepped instead.
    StepFrames(10);
    EXPECT_FALSE(screen);
    EXPECT_THAT(events, ElementsAre("88 Launch", "87 Town", "93", "gone", "89")) << "the actions end with their screen";
}

TEST_F(LoadingWnd, ProgressShowsWholePercentsRoundedDown) {
    // 0.999 gives 99.9 and is cut to 99, so 100% appears only at the full value. The bar gets the
    // fraction as it is.
    const std::pair<float, std::string> cases[] = {{0.999F, "99%"}, {1, "100%"}, {0, "0%"}, {0.5F, "50%"}};
    for (const auto& [progress, text] : cases) {
        screen->UpdateProgress(progress);
        EXPECT_EQ(screen->percentageLabel->Text(), text);
        EXPECT_FLOAT_EQ(screen->progressBar->Value(), progress);
    }
    EXPECT_EQ(CLoadingWnd::Tip(), "加载中...") << "the key itself without a translation";
}

TEST_F(LoadingWnd, TheUnloadWaitGivesUpAfter300FramesAndOnlyALevelWithASceneRootClearsCaches) {
    Level("Town");
    Level("Castle");
    // With IsUnloading answering true for good, the wait can end only at its frame limit.
    // ClearCache is replaced by a counter.
    RunScript(R"(
        clears = 0
        local Mgr = Quill.Engine.CResourceMgr
        hotfix(Mgr, { IsUnloading = function() return true end, ClearCache = function() clears = clears + 1 end }))");
    screen->LoadLevel("Town", Group::ENone);
    ASSERT_TRUE(LoadEnded());
    EXPECT_EQ(RunScript<int>("return clears"), 1) << "no scene root to destroy, so no wait and one clear after";

    screen->LoadLevel("Castle", Group::ENone);
    // After 299 of the 300 frames no scene operation exists yet; the single step below brings it.
    StepFrames(CLoadingWnd::MAX_UNLOAD_WAIT_FRAMES - 1);
    EXPECT_EQ(screen->Loading(), nullptr) << "still waiting for the unload";
    EXPECT_FALSE(Plinth::Scene::Find("SceneRoot")) << "destroyed before the wait";
    StepFrames(1);
    ASSERT_TRUE(screen->Loading());
    EXPECT_EQ(screen->Loading()->SceneName, "Castle");
    ASSERT_TRUE(LoadEnded());
    // Town's scene root existed this time, so the load cleared twice and took the count from 1 to
    // 3.
    EXPECT_EQ(RunScript<int>("return clears"), 3);

    CLoadingWnd::s_FastLoadScene = true;
    screen->LoadLevel("Town", Group::ENone);
    // Town is not the current level here, so a scene operation has to appear even with the flag
    // set; what falls away is the clearing.
    ASSERT_TRUE(StepUntil([&] { return screen->Loading() != nullptr; }));
    ASSERT_TRUE(LoadEnded());
    EXPECT_EQ(RunScript<int>("return clears"), 3) << "caches are kept";
    EXPECT_EQ(CAppClient::CurrentLevelName(), "Town");
}

TEST_F(LoadingWnd, ALoadEndsWithItsScreenAndOnlyTheLastManagerTakesEvent93Away) {
    Level("Town");
    screen->LoadLevel("Town", Group::ENone);
    StepFrames(1);
    screen->Owner().Destroy();
    // Destroy takes effect with the step, unlike the DestroyImmediate used further down.
    StepFrames(1);
    EXPECT_FALSE(screen);
    EXPECT_EQ(CLoadingWnd::Inst(), nullptr);
    StepFrames(40);
    EXPECT_THAT(events, ElementsAre("88 Launch", "87 Town", "93")) << "the load never finished";
    // The name is set by the end of a load, which this one never reached.
    EXPECT_FALSE(CAppClient::CurrentLevelName());

    // A screen destroyed after another was made leaves the new one in place. These are off the UI root, which goes
    // with its manager.
    const Handle<CLoadingWnd> first = SceneObject::Create("First").AddComponent<CLoadingWnd>().Get();
    const Handle<CLoadingWnd> second = SceneObject::Create("Second").AddComponent<CLoadingWnd>().Get();
    // The instance already points at the second screen, so the end of the first must not clear it.
    first->Owner().DestroyImmediate();
    EXPECT_EQ(CLoadingWnd::Inst(), second.Get());

    // Event 93 reaches the screen while a manager lives.
    const Ref<CUIManager> replacing = SceneObject::Create("Replacing").AddComponent<CUIManager>();
    // The replaced manager goes within this frame. Its end must leave the listener for 93 in
    // place, which the next broadcast proves.
    StepFrames(1);
    ASSERT_FALSE(manager->IsAlive());
    Core::EventManager::Broadcast(Core::EnumEventType::ViewLoadingQueueFinish);
    EXPECT_FALSE(second->Owner().ActiveSelf()) << "hidden by the replacing manager's listener";
    replacing->Owner().DestroyImmediate();
    // The first broadcast hid the screen, so it is switched on again to show that the second one
    // reaches nobody.
    second->Owner().SetActive(true);
    Core::EventManager::Broadcast(Core::EnumEventType::ViewLoadingQueueFinish);
    EXPECT_TRUE(second->Owner().ActiveSelf());
}

TEST_F(LoadingWnd, ScriptsQueueLevelsDelayActionsAndReplaceTheSteps) {
    Level("Town");
    SetGlobal("screen", screen.Get());
    // The queue is indexed from 0 here, unlike a Lua table. The screen already names Town as its
    // level while CanUseFastLoadScene still answers false, since Town becomes the client's current
    // level only when the load ends.
    EXPECT_EQ(RunScript<std::string>(R"(
        local UI = Quill.UI
        local Loading = UI.CLoadingWnd
        assert(Loading.Inst == screen)
        ran = false
        hotfix(Loading, "Tip", function() return "Wait" end)
        screen:PushDelayAction(function() ran = true end)
        screen:LoadLevel("Town", UI.CUIManager.EUIModuleGroup.ENone)
        screen:UpdateProgress(0.25)
        local first = screen.m_LoadingQueue[0]
        return table.concat({first.m_levelName, first.m_LoadingKey, tostring(screen:IsLoadingScene()),
            tostring(screen:IsLoadingUI()), screen.m_CurrentLevelName, screen.percentageLabel.text, Loading.Tip,
            tostring(Loading.s_FastLoadScene), tostring(Loading.CanUseFastLoadScene("Town")), tostring(ran)}, " "))"),
              "Town 2 true false Town 25% Wait false false false");
    // The end of the load runs the script's delayed function and makes Town current, which turns
    // both answers to true.
    ASSERT_TRUE(LoadEnded());
    EXPECT_TRUE(RunScript<bool>("return ran"));
    EXPECT_TRUE(RunScript<bool>("return Quill.UI.CLoadingWnd.CanUseFastLoadScene('Town')"));
}

} // namespace
} // namespace Quill::UI
