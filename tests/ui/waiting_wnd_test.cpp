/*
 * Checks that the waiting overlay follows WaitingMgr: ShowWaiting brings it up with or without its
 * background, HideWaiting takes it away, and a destroyed WaitingWnd reacts to neither. A loader
 * that is held until the test lets go stands for a slow load whose callback ends the waiting.
 */
#include "core/coroutine_mgr.h"
#include "resources/resource_mgr.h"
#include "support/scripting.h"
#include "ui/loading_stage.h"
#include "ui/waiting_wnd.h"

namespace Quill::UI {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using testing::IsEmpty;

// The waiting overlay, hidden, with its dimmed background and its spinner.
class WaitingWndTest : public LoadingStage {
protected:
    WaitingWndTest() {
        SceneObject& object = SceneObject::Create("WaitingWnd", &root);
        wnd = object.AddComponent<WaitingWnd>().Get();
        wnd->BG = &SceneObject::Create("BG", &object);
        SceneObject::Create("Spinner", &object);
        // Hidden only after the component is in place, so the events must reach a WaitingWnd whose
        // object is switched off.
        object.SetActive(false);
    }

    // Whether the spinner and the background are shown.
    std::pair<bool, bool> Shown() const {
        SceneObject& object = wnd->Owner();
        // The background is asked for its state in the hierarchy, so it counts as shown only while
        // the overlay above it is shown too.
        return {object.ActiveSelf(), object.Find("BG")->ActiveInHierarchy()};
    }

    Handle<WaitingWnd> wnd;
};

TEST_F(WaitingWndTest, TheOverlayFollowsTheWaitingEventsWithOrWithoutItsBackground) {
    const Ref<HeldLoader> slow = New<HeldLoader>("UI/Prefab/Bag.prefab", R"({ "name": "Bag" })");
    Resources::CResourceMgr::Inst().RegisterLoader(*slow);
    SceneObject* bag = nullptr;
    RunScript("Quill.UI.WaitingMgr.Inst:ShowWaiting(false)");
    Core::CCoroutineMgr::Inst().StartCoroutine(Resources::CResourceMgr::LoadStagel(
        [&](SceneObject* loaded) {
            bag = loaded;
            WaitingMgr::Inst().HideWaiting();
        },
        "UI/Prefab/Bag.prefab", false, false));
    EXPECT_EQ(Shown(), std::pair(true, false)) << "the spinner alone";
    StepFrames(5);
    // A second ShowWaiting without a hide in between changes the overlay already up: its
    // background is added.
    RunScript("Quill.UI.WaitingMgr.Inst:ShowWaiting(true)");
    EXPECT_EQ(Shown(), std::pair(true, true));
    StepFrames(5);
    EXPECT_EQ(Shown(), std::pair(true, true)) << "still loading";
    // From here the load can end; its callback sets `bag` and hides the overlay, so the wait below
    // covers both.
    slow->held = false;
    ASSERT_TRUE(StepUntil([&] { return bag != nullptr; }));
    EXPECT_FALSE(wnd->Owner().ActiveSelf());
    EXPECT_EQ(bag->Name(), "Bag");
}

TEST_F(WaitingWndTest, ADestroyedOverlayNoLongerHearsTheWaitingEvents) {
    // Taken before the component goes, because `wnd` turns false with it while the object itself
    // lives on.
    const Handle<SceneObject> object = &wnd->Owner();
    wnd->Destroy();
    StepFrames(1);
    ASSERT_FALSE(wnd);
    WaitingMgr::Inst().ShowWaiting(true);
    EXPECT_FALSE(object->ActiveSelf());
    // Shown by hand, so that HideWaiting would have something to hide if the component still
    // listened.
    object->SetActive(true);
    WaitingMgr::Inst().HideWaiting();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
} // namespace Quill::UI
