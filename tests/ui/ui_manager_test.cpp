/*
 * Checks the window manager by opening windows built from JSON templates and reading back what it
 * did. Window and AnimatedWindow write the templates, Ship puts them under a content path, Module
 * gives a descriptor, and Shown opens it and hands back the view. Listeners in the fixture turn
 * the manager's events into strings in one list, so tests compare both the views and the order of
 * announcements. Loads, fades and destruction need frames to be stepped before their results show.
 */
#include "base/files.h"
#include "core/coroutine_mgr.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "core/tick_mgr.h"
#include "engine/bundle.h"
#include "engine/paths.h"
#include "resources/bindings/bindings.h"
#include "resources/resource_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "toolkit/panel.h"
#include "toolkit/texture.h"
#include "ui/base_wnd.h"
#include "ui/bindings/bindings.h"
#include "ui/manager_stage.h"
#include "ui/ui_manager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::UI {
namespace {

using namespace Testing;
using Resources::CResourceMgr;
using Group = CUIManager::EUIModuleGroup;
using Plinth::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;
using Vellum::ToolkitPanel;

// A window of panels at these depths below its root, which carries a window base of that type.
std::string Window(const std::string& name, std::vector<int> depths, const std::string& type = "Normal") {
    // Panels are named in list order, so {3, 1} gives P0 depth 3 and P1 depth 1. An empty list
    // gives a window with no panel, which the fade test needs.
    std::string children;
    for (std::size_t i = 0; i < depths.size(); ++i)
        children += fmt::format(R"({}{{ "name": "P{}", "components": [{{ "class": "ToolkitPanel", "depth": {} }}] }})",
                                i ? "," : "", i, depths[i]);
    return fmt::format(R"({{ "name": "{}", "components": [{{ "class": "Quill.UI.CBaseWnd", "TypeOfWnd": "{}" }}],
                            "children": [{}] }})",
                       name, type, children);
}

// A tooltip window whose animation has a clip of half a second under each name, fading its panel "P0" out; `fields`
// are spliced into its window base.
std::string AnimatedWindow(const std::string& name, const std::vector<std::string>& clips,
                           const std::string& fields = "") {
    // The clips share one curve, so tests tell them apart by name alone. With no names the
    // Animation component is still there, holding no clip.
    std::string list;
    for (const std::string& clip : clips)
        list += fmt::format(R"({}{{ "class": "Plinth.AnimationClip", "name": "{}", "length": 0.5,
                                  "curves": [{{ "path": "P0", "property": "alpha", "keys": [[0, 1], [0.5, 0]] }}] }})",
                            list.empty() ? "" : ",", clip);
    // The fields land right after the TypeOfWnd value, so a non-empty string has to begin with its
    // own comma or the JSON breaks.
    return fmt::format(R"({{ "name": "{}", "components": [
                                {{ "class": "Quill.UI.CBaseWnd", "TypeOfWnd": "Tooltip" {} }},
                                {{ "class": "Plinth.Animation", "clips": [{}] }}],
                            "children": [{{ "name": "P0", "components": [{{ "class": "ToolkitPanel" }}] }}] }})",
                       name, fields, list);
}

// The window manager over a content folder of window templates; every event it sends is written down.
class UIManager : public WindowManagerTest {
protected:
    UIManager() {
        Core::CLogMgr::EnableLog = true;
        // An entry starts with a number that marks its kind. 98 and 182 carry a window name; 93
        // carries whether the login window is loaded while the event is being sent.
        removers.push_back(Core::EventManager::AddListener<bool, std::string_view>(
            Core::EnumEventType::ShowUIPreDraw,
            [this](bool shown, std::string_view name) { events.push_back(fmt::format("98 {} {}", shown, name)); }));
        removers.push_back(Core::EventManager::AddListener<>(Core::EnumEventType::ViewLoadingQueueFinish, [this] {
            events.push_back(fmt::format("93 {}", CUIManager::IsLoaded(&CUIResources::LoginWnd())));
        }));
        removers.push_back(Core::EventManager::AddListener<std::string_view>(
            Core::EnumEventType::Guide_ChangeView,
            [this](std::string_view name) { events.push_back(fmt::format("182 {}", name)); }));
    }
    // The listeners capture this, so they have to be removed before the list they write to is
    // destroyed. A destructor's body runs ahead of the members' destruction.
    ~UIManager() override {
        for (const Action& remove : removers)
            remove();
    }

    // Gives the depths in the order the panels are found, not sorted: the template {3, 1} reads
    // back as 305, 304.
    static std::vector<int> Depths(SceneObject* view) {
        std::vector<int> depths;
        for (const auto& panel : view->GetComponents<ToolkitPanel>(SceneObject::Reach::AllChildren))
            depths.push_back(panel->Depth());
        return depths;
    }

    LogCapture log;
    std::vector<std::string> events;
    std::vector<Action> removers;
};

// The numbers follow one rule: a window's panels get consecutive depths from BaseDepth + 1, and
// BaseDepth then becomes the highest of them plus 100. The first window starts from 200, so Back
// ends at 203 and Main begins at 304.
TEST_F(UIManager, WindowsStackUnderTheirLayersWithDepthsAboveEveryWindowBefore) {
    Ship("ui/prefab/back.prefab", Window("Back", {0, 5, 5}));
    Ship("ui/prefab/main.prefab", Window("Main", {3, 1}));
    Ship("ui/prefab/tip.prefab", Window("Tip", {0}));
    CUIModule& back = Module("back", UIParentType::BG_UI_ROOT);
    CUIModule& main = Module("main", UIParentType::BASE_UI_ROOT);
    CUIModule& tip = Module("tip");

    const Handle<SceneObject> backView = Shown(back);
    ASSERT_TRUE(backView);
    EXPECT_EQ(backView->Parent(), manager->BgUIRoot.Get());
    std::vector<int> depths = Depths(backView.Get());
    // Two panels of Back tie at 5, so which gets 202 and which 203 is left open; sorting keeps the
    // test off that.
    std::ranges::sort(depths);
    EXPECT_THAT(depths, ElementsAre(201, 202, 203));
    EXPECT_EQ(manager->BaseDepth(), 303);
    SceneObject* mainView = Shown(main);
    EXPECT_EQ(mainView->Parent(), manager->BaseUIRoot.Get());
    EXPECT_THAT(Depths(mainView), ElementsAre(305, 304)) << "ordered by the template's depths";
    SceneObject* tipView = Shown(tip);
    EXPECT_EQ(tipView->Parent(), manager->PopUIRoot.Get());
    EXPECT_THAT(Depths(tipView), ElementsAre(406));
    EXPECT_EQ(manager->BaseDepth(), 506);
    EXPECT_THAT(manager->PopupUIStack(), ElementsAre(&back, &main, &tip));
    EXPECT_EQ(manager->GetTopPopUI(), &tip);

    // Showing an open window again brings it to the top with new depths.
    CUIManager::ShowUI(&back);
    // Back leaves its old place rather than standing in the stack twice, and its depths go on from
    // 506.
    EXPECT_THAT(manager->PopupUIStack(), ElementsAre(&main, &tip, &back));
    depths = Depths(backView.Get());
    std::ranges::sort(depths);
    EXPECT_THAT(depths, ElementsAre(507, 508, 509));

    // Closing the top window announces the one below it as the new top, hence 182 tip and then 182
    // main at the end of the list.
    CUIManager::CloseUI(&back, false);
    CUIManager::CloseUI(&tip, false);
    EXPECT_EQ(manager->GetTopPopUI(), &main);
    EXPECT_THAT(events,
                ElementsAre("98 true back", "182 back", "98 true main", "182 main", "98 true tip", "182 tip",
                            "98 true back", "182 back", "98 false back", "182 tip", "98 false tip", "182 main"));
    events.clear();
    // A window that was never opened is still announced as closed, and the top is not announced again.
    CUIManager::CloseUI(&Module("never"), false);
    EXPECT_THAT(events, ElementsAre("98 false never"));
    StepFrames(1);
    EXPECT_FALSE(backView);
}

TEST_F(UIManager, AWindowIsLoadedOnceAndAClosedLoadIsNeverShown) {
    Ship("ui/prefab/slow.prefab", Window("Slow", {0}));
    CUIModule& slow = Module("slow");
    CUIManager::ShowUI(&slow);
    // This second call meets a load in progress. The single child under Pop shows that it led to
    // no second view.
    CUIManager::ShowUI(&slow);
    ASSERT_TRUE(CUIManager::IsLoading(&slow)) << "the bundle is read in the next frames";
    ASSERT_TRUE(StepUntil([&] { return !CUIManager::IsLoading(&slow); }));
    EXPECT_EQ(root.Find("Pop")->Children().size(), 1u);

    Ship("ui/prefab/closed.prefab", Window("Closed", {0}));
    CUIModule& closed = Module("closed");
    CUIManager::ShowUI(&closed);
    ASSERT_TRUE(CUIManager::IsLoading(&closed));
    CUIManager::CloseUI(&closed, false);
    EXPECT_FALSE(CUIManager::IsLoading(&closed));
    EXPECT_EQ(events.back(), "98 false closed");
    // Gives the dropped load time to turn up, if it were still running.
    StepFrames(20);
    EXPECT_FALSE(CUIManager::IsLoaded(&closed));
    EXPECT_EQ(root.Find("Pop")->Children().size(), 1u);
}

TEST_F(UIManager, ACachedWindowReopensWithoutLoadingUntilItIsDropped) {
    Ship("ui/prefab/bag.prefab", Window("Bag", {0}));
    // The third argument makes a plain close keep the view, inactive, in the manager's cache;
    // without it the view is destroyed, as with Back above.
    CUIModule& bag = Module("bag", UIParentType::POP_UI_ROOT, true);
    const Handle<SceneObject> view = Shown(bag);
    CUIManager::CloseUI(&bag, false);
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_THAT(manager->CachedUIs(), ElementsAre(&bag));
    // With the resource cache emptied, a reopening inside the call has to come from the kept view,
    // which the pointer comparison confirms.
    CResourceMgr::Inst().ClearCache();
    CUIManager::ShowUI(&bag);
    EXPECT_FALSE(CUIManager::IsLoading(&bag)) << "shown inside the call";
    EXPECT_EQ(manager->GetStagel(&bag), view.Get());
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_THAT(manager->CachedUIs(), IsEmpty());

    // True as the second argument destroys even a window that would otherwise be kept.
    CUIManager::CloseUI(&bag, true);
    EXPECT_THAT(manager->CachedUIs(), IsEmpty());
    StepFrames(1);
    EXPECT_FALSE(view);
}

// When the next window would carry BaseDepth past the limit, the stack is renumbered from the
// bottom. A window that still does not fit is shown all the same, with depths over the limit and
// errors in the log.
TEST_F(UIManager, AStackThatCannotFitItsDepthsRepacksOnceAndNumbersPastTheLimit) {
    Ship("ui/prefab/small.prefab", Window("Small", {0}));
    CUIModule& small = Module("small");
    // A second descriptor with the same name and template is a window of its own: the views are
    // looked up by descriptor below.
    CUIModule& other = Module("small");
    Shown(other);
    SceneObject* view = Shown(small);
    // Each show of a window of one panel takes 101 depths.
    while (manager->BaseDepth() + 101 <= CUIManager::MAX_DEPTH)
        CUIManager::ShowUI(&small);
    // The first two shows leave BaseDepth at 402. With a limit of 20000, 194 more bring it to 402
    // + 194 * 101 = 19996. The next panel alone would fit at 19997, but BaseDepth would become
    // 20097, so this show repacks: small gets 201, and other, now on top, 301 + 1.
    CUIManager::ShowUI(&other);
    EXPECT_THAT(Depths(manager->GetStagel(&small)), ElementsAre(201)) << "the stack is packed again from the bottom";
    EXPECT_THAT(Depths(manager->GetStagel(&other)), ElementsAre(302));
    EXPECT_EQ(manager->BaseDepth(), 402);
    (void)view;

    // As many panels as the limit has depths: numbering starts above 200, so no repacking can make
    // room.
    std::vector<int> many(CUIManager::MAX_DEPTH, 0);
    Ship("ui/prefab/huge.prefab", Window("Huge", many));
    CUIModule& huge = Module("huge");
    const std::vector<int> depths = Depths(Shown(huge));
    EXPECT_EQ(depths.size(), many.size());
    EXPECT_GT(std::ranges::max(depths), CUIManager::MAX_DEPTH);
    EXPECT_THAT(log.errors, testing::Contains("number of panels in one Wnd should in range(1,35)!"));
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("needs depths past 20000")));
}

TEST_F(UIManager, GroupsShowTheirWindowsAndAnnounceWhenAllHaveLoaded) {
    Ship("ui/prefab/login/loginwnd.prefab", Window("Login", {0}));
    Ship("ui/prefab/bag.prefab", Window("Bag", {0}));
    Ship("ui/prefab/main.prefab", Window("Main", {0}));
    CUIModule& bag = Module("bag", UIParentType::POP_UI_ROOT, true);
    CUIModule& main = Module("main", UIParentType::BASE_UI_ROOT);
    Shown(bag);
    // Bag goes into the cache first, so that the login group can be seen to leave cached windows
    // alone.
    CUIManager::CloseUI(&bag, false);
    Shown(main);
    events.clear();

    // An empty group, and one without an entry, close nothing.
    for (const Group group : {Group::EGameUI, Group::EGarden}) {
        CUIManager::ShowUIGroup(group);
        EXPECT_EQ(manager->CurGroup(), group);
    }
    // Even a group with nothing to load sends the event. False says that the login window is not
    // loaded, not that the group failed.
    EXPECT_THAT(events, ElementsAre("93 false", "93 false"));
    EXPECT_TRUE(CUIManager::IsLoaded(&main));
    CUIManager::CloseUIGroup(Group::EBgGameUI);
    EXPECT_TRUE(CUIManager::IsLoaded(&main));
    CUIManager::HideUIGroupByChangeLayer(Group::EYuanQiUI, {}, false, true);
    EXPECT_FALSE(CUIManager::IsLoaded(&main)) << "hiding a group closes every stacked window first";
    Shown(main);
    events.clear();

    CUIManager::ShowUIGroup(Group::ELoginUI);
    EXPECT_FALSE(CUIManager::IsLoaded(&main)) << "every loaded window is closed";
    EXPECT_THAT(manager->CachedUIs(), ElementsAre(&bag));
    ASSERT_TRUE(StepUntil([] { return CUIManager::IsLoaded(&CUIResources::LoginWnd()); }));
    // Sent before the last window is registered.
    EXPECT_THAT(events, ElementsAre("93 false", "98 true LoginWnd", "182 LoginWnd"));
    events.clear();
    CUIManager::ShowUI(&CUIResources::LoginWnd());
    EXPECT_EQ(events.front(), "93 true") << "again, at once, while nothing of the group loads";
}

TEST_F(UIManager, ClosingThePopupsClosesEveryStackedWindowButOnlyPopupLoadsStop) {
    Ship("ui/prefab/main.prefab", Window("Main", {0}));
    Ship("ui/prefab/tip.prefab", Window("Tip", {0}));
    CUIModule& main = Module("main", UIParentType::BASE_UI_ROOT);
    CUIModule& tip = Module("tip");
    Shown(main);
    Shown(tip);
    Ship("ui/prefab/later.prefab", Window("Later", {0}));
    Ship("ui/prefab/laterpop.prefab", Window("LaterPop", {0}));
    CUIModule& loadingBase = Module("later", UIParentType::BASE_UI_ROOT);
    CUIModule& loadingPop = Module("laterpop");
    CUIManager::ShowUI(&loadingBase);
    CUIManager::ShowUI(&loadingPop);
    // No frame has been stepped since the two shows, so both loads are still pending. Stacked
    // windows close whatever their layer, but a pending load is dropped by its layer, so the base
    // one still arrives later.
    manager->CloseAllPopupViews();
    EXPECT_FALSE(CUIManager::IsLoaded(&main));
    EXPECT_FALSE(CUIManager::IsLoaded(&tip));
    EXPECT_FALSE(CUIManager::IsLoading(&loadingPop));
    ASSERT_TRUE(StepUntil([&] { return !manager->IsLoading(); }));
    EXPECT_TRUE(CUIManager::IsLoaded(&loadingBase));
    EXPECT_FALSE(CUIManager::IsLoaded(&loadingPop));
}

// Adding a second manager takes over Instance at once, and the first is gone a frame later. The
// first one's end must not clear Instance, which by then points at the second; only the end of the
// current manager makes it null.
TEST_F(UIManager, AReplacedManagerLeavesTheNewOneInPlace) {
    SceneObject& second = SceneObject::Create("Second");
    const Ref<CUIManager> replacing = second.AddComponent<CUIManager>();
    EXPECT_EQ(CUIManager::Instance(), replacing.Get());
    StepFrames(1);
    EXPECT_FALSE(manager->IsAlive());
    EXPECT_EQ(CUIManager::Instance(), replacing.Get());
    second.Destroy();
    StepFrames(1);
    EXPECT_EQ(CUIManager::Instance(), nullptr);
}

TEST_F(UIManager, TheBackKeyFindsTheTopPopUpWindowAndTheShownOnesByName) {
    Ship("ui/prefab/main.prefab", Window("Main", {0}));
    Ship("ui/prefab/tip.prefab", Window("Tip", {0}));
    CUIModule& main = Module("main", UIParentType::BASE_UI_ROOT);
    CUIModule& tip = Module("tip");
    IBackKeyWindows* windows = IBackKeyWindows::Current();
    ASSERT_EQ(windows, manager.Get());
    EXPECT_EQ(windows->TopPopupWindow(), nullptr);
    SceneObject* mainView = Shown(main);
    SceneObject* tipView = Shown(tip);
    EXPECT_EQ(windows->TopPopupWindow(), tipView);
    EXPECT_TRUE(windows->IsWindowShown("main"));
    // An inactive window counts as not shown but stays on the stack, which is why Main is still
    // found as the top window once Tip has gone.
    mainView->SetActive(false);
    EXPECT_FALSE(windows->IsWindowShown("main"));
    EXPECT_FALSE(windows->IsWindowShown("bag"));

    auto* window = tipView->GetComponent<IBackKeyWindow>();
    ASSERT_TRUE(window);
    // The flag is reported by ForbidsExit but does not stop TryClickBackBtn: the call returns true
    // and Tip closes, leaving Main on top.
    tipView->GetComponent<CBaseWnd>()->bForbidExit = true;
    EXPECT_TRUE(window->ForbidsExit());
    EXPECT_TRUE(window->TryClickBackBtn());
    EXPECT_EQ(windows->TopPopupWindow(), mainView);

    // A manager that replaces this one takes the key.
    const Ref<CUIManager> replacing = SceneObject::Create("Second").AddComponent<CUIManager>();
    EXPECT_EQ(IBackKeyWindows::Current(), replacing.Get());
    replacing->Owner().DestroyImmediate();
    EXPECT_EQ(IBackKeyWindows::Current(), nullptr);
}

TEST_F(UIManager, ShowModesFilterLoadedWindowsAndThoseThatLoadLater) {
    Ship("ui/prefab/main.prefab", Window("Main", {0}));
    Ship("ui/prefab/chat.prefab", Window("Chat", {0}));
    CUIModule& main = Module("main", UIParentType::BASE_UI_ROOT);
    CUIModule& chat = Module("chat");
    SceneObject* mainView = Shown(main);
    // The filters go by the descriptor's name, main, not by the name Main of the template's root.
    const std::vector<std::string> keep{"main"};
    manager->HideUIExcept(keep);
    events.clear();
    // Chat is opened in full and then hidden by the filter, so both events are sent. It is still
    // announced as the top window.
    SceneObject* chatView = Shown(chat);
    EXPECT_THAT(events, ElementsAre("98 true chat", "98 false chat", "182 chat"));
    EXPECT_FALSE(chatView->ActiveSelf());
    const std::vector<std::string> chatOnly{"chat"};
    // Showing a window by name while the rest are hidden adds it to the exceptions, after those
    // already there.
    manager->ShowUI(chatOnly);
    EXPECT_TRUE(chatView->ActiveSelf());
    EXPECT_THAT(manager->HideExcepts(), ElementsAre("main", "chat"));

    manager->ShowUIExcept({});
    EXPECT_EQ(manager->showMode, CUIManager::ShowMode::ShowExcept);
    EXPECT_TRUE(mainView->ActiveSelf() && chatView->ActiveSelf()) << "an empty list touches no window";
    manager->HideUI(chatOnly);
    EXPECT_FALSE(chatView->ActiveSelf());
    EXPECT_TRUE(mainView->ActiveSelf());
    manager->ShowAll();
    EXPECT_TRUE(chatView->ActiveSelf());
    // Here an empty list does have an effect: no window is excepted, so both are hidden.
    manager->HideUIExcept({});
    EXPECT_FALSE(mainView->ActiveSelf() || chatView->ActiveSelf());
}

TEST_F(UIManager, TheLastFadeOfAWindowWinsAndAWindowWithoutPanelCompletesAtOnce) {
    Ship("ui/prefab/main.prefab", Window("Main", {0}));
    Ship("ui/prefab/bare.prefab", Window("Bare", {}));
    CUIModule& main = Module("main", UIParentType::BASE_UI_ROOT);
    CUIModule& bare = Module("bare");
    SceneObject* view = Shown(main);
    auto* panel = view->GetComponent<ToolkitPanel>(SceneObject::Reach::AllChildren);
    events.clear();
    CUIManager::HideUIByChangeLayer(&main, true, true);
    StepFrames(1);
    EXPECT_LT(panel->Alpha(), 1);
    // The hide sends its event at the end of its fade. This show replaces that fade after one
    // frame, so 98 false is not sent and the alpha climbs back to 1.
    CUIManager::ShowUIByChangeLayer(&main, true, true);
    StepFrames(10);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
    EXPECT_EQ(view->Layer(), CUIManager::UILayer);
    EXPECT_THAT(events, ElementsAre("98 true main")) << "the hide's end never ran";

    SceneObject* bareView = Shown(bare);
    events.clear();
    // No frame is stepped between these calls and the check: with no panel to fade, both send
    // their event before they return.
    CUIManager::HideUIByChangeLayer(&bare, true, false);
    CUIManager::ShowUIByChangeLayer(&bare, false, false);
    EXPECT_THAT(events, ElementsAre("98 false bare", "98 true bare"));
    EXPECT_TRUE(bareView->ActiveSelf());
}

TEST_F(UIManager, WindowTypesGiveMasksAndAMaskTouchOrTheBackKeyCloses) {
    Ship("ui/prefab/primary.prefab", Window("Primary", {0}, "Primary"));
    Ship("ui/prefab/modal.prefab", Window("Modal", {0}, "Modal"));
    Ship("ui/prefab/tooltip.prefab", Window("Tooltip", {0}, "Tooltip"));
    CUIModule& primary = Module("primary");
    CUIModule& modal = Module("modal");
    CUIModule& tooltip = Module("tooltip");
    // Returns the mask's alpha, or -1 for no mask at all, which keeps that apart from a fully
    // transparent mask at 0.
    auto maskColour = [](SceneObject* view) {
        SceneObject* mask = view->GetComponent<CBaseWnd>()->BgMask();
        return mask ? mask->GetComponent<Vellum::ToolkitTexture>()->Color().a : -1;
    };
    SceneObject* primaryView = Shown(primary);
    StepFrames(5);
    EXPECT_FLOAT_EQ(maskColour(primaryView), 1) << "faded in";
    EXPECT_FLOAT_EQ(maskColour(Shown(modal)), CBaseWnd::LIGHT_MASK_ALPHA);
    ASSERT_TRUE(CBaseWnd::MaskTexture());
    EXPECT_EQ(CBaseWnd::MaskTexture()->Width(), 4);

    SceneObject* tip = Shown(tooltip);
    CBaseWnd* wnd = tip->GetComponent<CBaseWnd>();
    wnd->hasCloseBG = true;
    int closes = 0;
    wnd->CloseAction = [&] { ++closes; };
    // One touch closes twice. This window has no closing clip, so the first close takes it down at
    // once and the second has to cope with a window already closed.
    wnd->OnBgMaskClick(wnd->BgMask());
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(CUIManager::IsLoaded(&tooltip));

    CBaseWnd* top = manager->GetStagel(&modal)->GetComponent<CBaseWnd>();
    EXPECT_TRUE(top->TryClickBackBtn());
    EXPECT_FALSE(CUIManager::IsLoaded(&modal));
    EXPECT_TRUE(CUIManager::IsLoaded(&primary));
}

TEST_F(UIManager, ScriptsOpenFilterAndCloseWindowsByTheirDescriptors) {
    Ship("ui/prefab/chat.prefab", Window("Chat", {0}));
    // The variable chat is a Lua global, so the later scripts can still name it. Its DontDestroy
    // reads back true below, from the first of the three flags.
    RunScript(R"(
        local UI = Quill.UI
        chat = UI.CUIModule("Chat", "ui/prefab/chat.prefab", UI.UIParentType.POP_UI_ROOT, true, false, false)
        UI.CUIManager.ShowUI(chat))");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return Quill.UI.CUIManager.IsLoaded(chat)"); }));
    // The third value is ActiveSelf, so false means that HideUI worked. The 0 at the end is the
    // stack's length after the close.
    EXPECT_EQ(RunScript<std::string>(R"(
        local UI = Quill.UI
        local m = UI.CUIManager.instance
        m:HideUI({"Chat"})
        local hidden = m:GetStagel("Chat").ActiveSelf
        UI.CUIManager.CloseUI(chat, false)
        return tostring(chat.DontDestroy) .. " " .. tostring(chat.CloseWhenAcrossScene) .. " " .. tostring(hidden) ..
            " " .. UI.CIndirectUIResources.MessageBoxSecond.Name .. " " .. UI.CUIFxPaths.HpFxPath .. " " ..
            #m.popupUIStack)"),
              "true false false MessageBox Fx/UI/Prefab/UI_xuetiao.prefab 0");
}

TEST_F(UIManager, ACloseAnimationPlaysOnceFadesTheMaskAndThenCloses) {
    Ship("ui/prefab/tip.prefab", AnimatedWindow("Tip", {"Dialog_xiaoshi"}, R"(, "hasCloseBG": true)"));
    CUIModule& tip = Module("tip");
    SceneObject* view = Shown(tip);
    StepFrames(5);
    CBaseWnd* wnd = view->GetComponent<CBaseWnd>();
    auto* animation = view->GetComponent<Plinth::Animation>();
    int closes = 0;
    wnd->CloseAction = [&] { ++closes; };
    events.clear();
    // The first close starts the clip and leaves the window loaded; the second finds it playing
    // and does not cut it short. CloseAction runs for both.
    wnd->OnBgMaskClick(wnd->BgMask());
    EXPECT_EQ(closes, 2) << "a mask touch closes twice";
    EXPECT_TRUE(animation->IsPlaying("Dialog_xiaoshi"));
    StepFrames(2);
    EXPECT_TRUE(CUIManager::IsLoaded(&tip)) << "the second close found the clip playing";
    // The clip fades from 1 to 0 over half a second, so 0.5 is its middle, a quarter of a second
    // in.
    EXPECT_FLOAT_EQ(view->Find("P0")->GetComponent<ToolkitPanel>()->Alpha(), 0.5F);
    EXPECT_LT(wnd->BgMask()->GetComponent<Vellum::ToolkitTexture>()->Alpha(), 1) << "the mask fades out";
    StepFrames(3);
    EXPECT_FALSE(CUIManager::IsLoaded(&tip));
    // Two closes were asked for, but the event goes out once, when the window really goes after
    // the clip.
    EXPECT_EQ(std::ranges::count(events, "98 false tip"), 1);
}

TEST_F(UIManager, CloseChoosesTheWindowsOwnClipThenTheTwoCommonOnesOrClosesAtOnce) {
    struct Case {
        std::vector<std::string> clips;
        std::string fields;
        std::string played;
    };
    // The window's own clip needs both the flag and a name that one of its clips bears. A name
    // without the flag is ignored, and the unknown name Gone falls back to the common clips, where
    // Dialog_xiaoshi wins over MessageBox_gb although it is listed second. The last two cases have
    // nothing to play.
    const Case cases[] = {
        {{"Fold", "Dialog_xiaoshi"}, R"(, "CustomCloseAnim": true, "CustomCloseAnimName": "Fold")", "Fold"},
        {{"Fold", "MessageBox_gb"}, R"(, "CustomCloseAnimName": "Fold")", "MessageBox_gb"},
        {{"MessageBox_gb", "Dialog_xiaoshi"},
         R"(, "CustomCloseAnim": true, "CustomCloseAnimName": "Gone")",
         "Dialog_xiaoshi"},
        {{"Fold"}, R"(, "CustomCloseAnim": true)", ""},
        {{}, "", ""},
    };
    int number = 0;
    for (const Case& each : cases) {
        const std::string name = fmt::format("w{}", number++);
        SCOPED_TRACE(name);
        Ship("ui/prefab/" + name + ".prefab", AnimatedWindow(name, each.clips, each.fields));
        CUIModule& module = Module(name);
        SceneObject* view = Shown(module);
        view->GetComponent<CBaseWnd>()->Close();
        // With a clip the window is still loaded when Close returns; with none it has gone by
        // then.
        EXPECT_EQ(CUIManager::IsLoaded(&module), !each.played.empty());
        if (!each.played.empty()) {
            EXPECT_TRUE(view->GetComponent<Plinth::Animation>()->IsPlaying(each.played));
            StepFrames(5);
            EXPECT_FALSE(CUIManager::IsLoaded(&module));
        }
    }
}

// Both windows do have a common clip, so what counts is whether it can run. Waiting for a clip
// that never advances would leave the window open for good.
TEST_F(UIManager, AWindowWhoseAnimationCannotPlayClosesAtOnce) {
    Ship("ui/prefab/still.prefab", AnimatedWindow("Still", {"Dialog_xiaoshi"}));
    Ship("ui/prefab/hidden.prefab", AnimatedWindow("Hidden", {"Dialog_xiaoshi"}));
    CUIModule& still = Module("still");
    CUIModule& hidden = Module("hidden");
    SceneObject* view = Shown(still);
    view->GetComponent<Plinth::Animation>()->SetEnabled(false);
    view->GetComponent<CBaseWnd>()->Close();
    EXPECT_FALSE(CUIManager::IsLoaded(&still)) << "a disabled animation plays no clip";

    view = Shown(hidden);
    view->SetActive(false);
    view->GetComponent<CBaseWnd>()->Close();
    EXPECT_FALSE(CUIManager::IsLoaded(&hidden)) << "a hidden window has no active objects to animate";
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(UIManager, TheCloseAnimationEndsWithTheWindow) {
    Ship("ui/prefab/tip.prefab", AnimatedWindow("Tip", {"MessageBox_gb"}));
    CUIModule& tip = Module("tip");
    SceneObject* view = Shown(tip);
    view->GetComponent<CBaseWnd>()->Close();
    StepFrames(1);
    events.clear();
    // Closes the window from outside, one frame into its clip, so whatever waits for the clip's
    // end has to stop with the window.
    CUIManager::CloseUI(&tip, false);
    const std::vector<std::string> closed = events;
    EXPECT_EQ(std::ranges::count(closed, "98 false tip"), 1);
    // Ten frames outlast the clip, which the tests above see finished within five, so a routine
    // still running would have announced a second close by now.
    StepFrames(10);
    EXPECT_EQ(events, closed) << "the routine closed nothing after its window had gone";
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
} // namespace Quill::UI
