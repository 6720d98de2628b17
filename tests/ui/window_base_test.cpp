/*
 * Checks CBaseWnd and the window manager through windows built from small JSON templates that are
 * shipped, loaded and shown like real ones. The window's type decides which frame and mask it
 * gets; the frames are static templates that a test must set before it shows the window. Presses
 * go through the input relay, and whether a window closed is read from CUIManager::IsLoaded for
 * the newest module. The last tests cover the template loads of a plain widget, which must not
 * call back once the widget is gone.
 */
#include "base/text.h"
#include "core/log_mgr.h"
#include "engine/graphics/texture.h"
#include "resources/resource_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/root.h"
#include "toolkit/texture.h"
#include "ui/base_wnd.h"
#include "ui/manager_stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::UI {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Vellum::ToolkitInputRelay;

// A window of that type whose template sets `fields` on its window base, with a panel "Body" and a button "Mine".
std::string Window(std::string_view type, std::string_view fields = "") {
    // The doubled braces are fmt's escape for single ones. `fields` is put behind the type with a
    // comma only if there is any, so Window("Normal") stays valid JSON with no trailing comma.
    return fmt::format(R"({{ "name": "Wnd",
        "components": [{{ "class": "Quill.UI.CBaseWnd", "TypeOfWnd": "{}"{}{} }}],
        "children": [{{ "name": "Body", "components": [{{ "class": "ToolkitPanel" }}] }}, {{ "name": "Mine" }}] }})",
                       type, fields.empty() ? "" : ", ", fields);
}

// A frame with every part that a window's frame or dialog frame may use.
constexpr std::string_view FULL_FRAME = R"({ "name": "Frame", "components": [{ "class": "ToolkitTexture" }],
    "children": [
        { "name": "TitleContainer", "components": [{ "class": "ToolkitTexture" }], "children": [
            { "name": "Title", "components": [{ "class": "ToolkitLabel" }] }, { "name": "button_close" }] },
        { "name": "BackContainer" },
        { "name": "ContentContainer", "components": [{ "class": "ToolkitTexture" }],
          "children": [{ "name": "button_ok" }] },
        { "name": "BGContainer", "components": [{ "class": "ToolkitTexture", "width": 400, "height": 300 }] }] })";

class WindowBase : public WindowManagerTest {
protected:
    WindowBase() { Core::CLogMgr::EnableLog = true; }
    // The four frames are static and would outlive the test. A frame left behind would give the
    // next test's windows a frame, and the missing template that one test expects would not be
    // missing.
    ~WindowBase() override {
        for (Ref<SceneObject>* frame : {&CBaseWnd::Bg1, &CBaseWnd::Bg2, &CBaseWnd::BgDialog, &CBaseWnd::BgDialog2})
            *frame = nullptr;
    }

    // Ships the JSON as a prefab and steps frames until its load is ready, so the result can be
    // assigned to one of the static frames at once. The returned Ref keeps the template alive
    // until the destructor clears the frame.
    Ref<SceneObject> Frame(const std::string& name, std::string_view json) {
        const std::string path = "ui/prefab/" + name + ".prefab";
        Ship(path, std::string(json));
        const Ref<Core::WaitForResourceLoad> load =
            Resources::CResourceMgr::Inst().Load<SceneObject>(path, true, false);
        EXPECT_TRUE(StepUntil([&] { return load->IsReady(); }));
        return load->Resource.As<SceneObject>();
    }
    // Ships the template first, since showing the module loads it from that path. Returns null if
    // the window does not come up, which is why the tests assert the result before using it. The
    // new module is the last in `modules`.
    CBaseWnd* ShownWindow(const std::string& name, std::string_view type, std::string_view fields = "") {
        Ship("ui/prefab/" + name + ".prefab", Window(type, fields));
        SceneObject* view = Shown(Module(name));
        return view ? view->GetComponent<CBaseWnd>() : nullptr;
    }
    // A press as the input relay gets it, once the click debounce of its first click has passed.
    static void Click(SceneObject& object) {
        StepFrames(4);
        ToolkitInputRelay::Get(object)->OnClick();
    }

    LogCapture log;
};

// The frame is placed under the window as "_BG_" and filled from the window's fields. For a window
// that is not a dialog the content stays where it was, directly under the window.
TEST_F(WindowBase, AFrameCarriesTheTitleAndTheBackButton) {
    CBaseWnd::Bg1 = Frame("bg1", FULL_FRAME);
    CBaseWnd* wnd = ShownWindow("bag", "WndWithBg1", R"("Title": "行囊")");
    ASSERT_TRUE(wnd && wnd->Bg());
    EXPECT_EQ(wnd->Bg()->Name(), "_BG_");
    EXPECT_EQ(wnd->Bg()->Parent(), &wnd->Owner());
    SceneObject* title = wnd->Bg()->Find("TitleContainer");
    EXPECT_TRUE(title->ActiveSelf());
    EXPECT_EQ(title->Find("Title")->GetComponent<Vellum::ToolkitLabel>()->Text(), "行囊");
    EXPECT_EQ(wnd->GetBackBtn(), wnd->Bg()->Find("BackContainer"));
    EXPECT_EQ(wnd->Owner().Find("Body")->Parent(), &wnd->Owner()) << "only dialogs take the content";

    wnd->SetTitleShow(false);
    EXPECT_FALSE(title->ActiveSelf());
    // Setting a title also shows the title container again, even though SetTitleShow(false) had
    // just hidden it.
    wnd->SetTitle("包裹");
    EXPECT_TRUE(title->ActiveSelf());
    EXPECT_EQ(title->Find("Title")->GetComponent<Vellum::ToolkitLabel>()->Text(), "包裹");
    EXPECT_THAT(log.warnings, IsEmpty());

    // The back key takes the window's own button first, then the frame's.
    int mine = 0;
    SceneObject* own = wnd->Owner().Find("Mine");
    ToolkitInputRelay::Get(*own)->onClick.Add([&](SceneObject*) { ++mine; });
    wnd->CustomBackButton = own;
    // The window's own button takes the press, and as its handler only counts, the window stays
    // open. Once that button is inactive the same call goes to the frame's back button.
    EXPECT_TRUE(wnd->TryClickBackBtn());
    EXPECT_EQ(mine, 1);
    EXPECT_TRUE(CUIManager::IsLoaded(modules.back().Get()));
    own->SetActive(false);
    EXPECT_TRUE(wnd->TryClickBackBtn());
    EXPECT_EQ(mine, 1);
    EXPECT_FALSE(CUIManager::IsLoaded(modules.back().Get())) << "the frame's back button closes";
}

// Neither a missing template nor a missing part stops the window. Without a template there is one
// warning and no frame; with a frame that has only a texture, each absent part is named in a
// warning.
TEST_F(WindowBase, AMissingFrameOrFramePartIsLoggedAndTheWindowGoesOn) {
    CBaseWnd* bare = ShownWindow("bare", "WndWithBg2");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->Bg());
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("has no frame template")));

    // Cleared so that the parts looked for below can only come from the second window.
    log.warnings.clear();
    CBaseWnd::BgDialog2 = Frame("empty", R"({ "name": "Empty", "components": [{ "class": "ToolkitTexture" }] })");
    CBaseWnd* dialog = ShownWindow("dialog", "DialogWithBg2");
    ASSERT_TRUE(dialog && dialog->Bg());
    // The parts are logged by their path inside the frame, in quotes, so a nested one such as
    // "TitleContainer/Title" is reported apart from its parent.
    for (const char* part : {"TitleContainer", "TitleContainer/Title", "ContentContainer", "BGContainer",
                             "TitleContainer/button_close", "ContentContainer/button_ok"})
        EXPECT_THAT(log.warnings, Contains(HasSubstr(fmt::format("\"{}\"", part))));
    EXPECT_TRUE(CUIManager::IsLoaded(modules.back().Get()));
    EXPECT_EQ(dialog->Owner().Find("Body")->Parent(), &dialog->Owner()) << "no content container to move into";
}

TEST_F(WindowBase, ADialogFrameTakesTheContentAndItsButtonsAndMaskClose) {
    CBaseWnd::BgDialog2 = Frame("dialog2", FULL_FRAME);
    CBaseWnd* dialog = ShownWindow("dialog", "DialogWithBg2");
    ASSERT_TRUE(dialog && dialog->Bg());
    SceneObject* content = dialog->Bg()->Find("ContentContainer");
    // Find looks along the path from the owner, so a null here means that Body is no longer a
    // direct child: the dialog moved it into the frame's content container along with Mine.
    EXPECT_FALSE(dialog->Owner().Find("Body"));
    EXPECT_TRUE(content->Find("Body"));
    EXPECT_TRUE(content->Find("Mine"));
    ASSERT_TRUE(dialog->BgMask());
    StepFrames(5);
    EXPECT_FLOAT_EQ(dialog->BgMask()->GetComponent<Vellum::ToolkitTexture>()->Color().a, 1) << "dark";
    Click(*dialog->BgMask());
    EXPECT_FALSE(CUIManager::IsLoaded(modules.back().Get())) << "touching the mask closes";

    // Each way to close gets a window of its own, as the one before is already unloaded. Here the
    // OK button is turned off by a field, and the close button in the title must still work.
    dialog = ShownWindow("close", "DialogWithBg2", R"("ShowOKButton": false)");
    EXPECT_FALSE(dialog->Bg()->Find("ContentContainer/button_ok")->ActiveSelf());
    Click(*dialog->Bg()->Find("TitleContainer/button_close"));
    EXPECT_FALSE(CUIManager::IsLoaded(modules.back().Get()));

    dialog = ShownWindow("ok", "DialogWithBg2");
    Click(*dialog->Bg()->Find("ContentContainer/button_ok"));
    EXPECT_FALSE(CUIManager::IsLoaded(modules.back().Get()));
}

// This type makes a mask object but does not record it, so BgMask() is null although the child is
// there. Code that needs the window's mask must use BgMask() and not look for the child by name.
TEST_F(WindowBase, ABlurredDialogMaskIsNotTheWindowsMask) {
    CBaseWnd::BgDialog = Frame("dialog", FULL_FRAME);
    CBaseWnd* dialog = ShownWindow("blurred", "DialogWithBg");
    ASSERT_TRUE(dialog && dialog->Bg());
    EXPECT_FALSE(dialog->BgMask());
    EXPECT_TRUE(dialog->Owner().Find("_BgMask_")) << "made all the same";
    EXPECT_FALSE(CBaseWnd::MaskTexture()) << "neither coloured nor given the texture";
    // With no recorded mask the back key closes through the window manager.
    EXPECT_TRUE(dialog->TryClickBackBtn());
    EXPECT_FALSE(CUIManager::IsLoaded(modules.back().Get()));
}

// The shared texture is made once for the process, by whichever mask comes first.
TEST_F(WindowBase, TheStaticMaskMadeFirstGivesTheSharedTextureHalfAlphaAndReachesPastTheNotch) {
    root.AddComponent<Vellum::ToolkitRoot>();
    Vellum::ToolkitRoot::SetEnableIPhoneXAdaptation(true);
    // A plain object without a CBaseWnd, since AddBgMask is static and needs only a parent and a
    // type.
    SceneObject& wnd = SceneObject::Create("Wnd", manager->PopUIRoot.Get());
    SceneObject* mask = CBaseWnd::AddBgMask(&wnd, false, WndType::Modal);
    ASSERT_TRUE(mask);
    // The flag differs from the first call, yet the same object comes back, so a window never
    // collects a second mask through this call.
    EXPECT_EQ(CBaseWnd::AddBgMask(&wnd, true, WndType::Modal), mask) << "the one named \"_BgMask_\" is reused";
    auto* texture = dynamic_cast<Plinth::PictureTexture*>(CBaseWnd::MaskTexture());
    ASSERT_TRUE(texture);
    // The transparency is in the shared texture while the widget's colour stays fully opaque.
    // Changing one without the other would change how dark the result is.
    EXPECT_NEAR(texture->GetPixel(0, 0).a, 0.5, 0.01);
    auto* widget = mask->GetComponent<Vellum::ToolkitTexture>();
    EXPECT_FLOAT_EQ(widget->Color().a, 1);
    EXPECT_EQ(widget->Depth(), -10);
    const int margin = static_cast<int>(Vellum::ToolkitRoot::List().front()->PixelSizeAdjustment() *
                                        static_cast<float>(Vellum::ToolkitRoot::IPhoneXHeightMargin));
    // A margin of zero would let the anchor checks below pass without any reach past the notch.
    ASSERT_GT(margin, 0);
    // The mask goes one unit past its parent on all four sides, and by the margin as well at the
    // top and bottom. A margin of 60, for example, would give -61 and 61.
    EXPECT_EQ(widget->bottomAnchor.absolute, -margin - 1);
    EXPECT_EQ(widget->topAnchor.absolute, margin + 1);
    EXPECT_EQ(widget->leftAnchor.absolute, -1);
    EXPECT_EQ(widget->rightAnchor.absolute, 1);
    // The setting is static, so it is put back for whatever runs after this test.
    Vellum::ToolkitRoot::SetEnableIPhoneXAdaptation(false);
}

TEST_F(WindowBase, AWindowBaseMaskMadeFirstGivesTheSharedTextureItsDarkerAlpha) {
    CBaseWnd* modal = ShownWindow("modal", "Modal");
    ASSERT_TRUE(modal && modal->BgMask());
    auto* texture = dynamic_cast<Plinth::PictureTexture*>(CBaseWnd::MaskTexture());
    ASSERT_TRUE(texture);
    EXPECT_NEAR(texture->GetPixel(3, 3).a, 0.7, 0.01);
}

// The panels are ranked by their old depths, B at -2, C at 3 and A at 5, and numbered 401, 402 and
// 403 in that rank. An inactive panel is counted too, so B keeps its place for when it is shown.
TEST_F(WindowBase, BringingToTopNumbersThePanelsFrom401InTheirOrder) {
    Ship("ui/prefab/three.prefab", R"({ "name": "Three", "children": [
        { "name": "A", "components": [{ "class": "ToolkitPanel", "depth": 5 }] },
        { "name": "B", "active": false, "components": [{ "class": "ToolkitPanel", "depth": -2 }] },
        { "name": "C", "components": [{ "class": "ToolkitPanel", "depth": 3 }] }] })");
    SceneObject* view = Shown(Module("three"));
    ASSERT_TRUE(view);
    const int base = manager->BaseDepth();
    auto depths = [&] {
        std::vector<int> seen;
        for (const char* name : {"A", "B", "C"})
            seen.push_back(view->Find(name)->GetComponent<Vellum::ToolkitPanel>()->Depth());
        return seen;
    };
    CUIManager::BringToTop(view);
    EXPECT_THAT(depths(), ElementsAre(403, 401, 402));
    // Bringing a window up must not use up the manager's own depth count.
    EXPECT_EQ(manager->BaseDepth(), base);

    // Without a window manager it does nothing.
    view->Find("A")->GetComponent<Vellum::ToolkitPanel>()->SetDepth(7);
    // Moved out from under the manager and kept, so that destroying the manager does not take the
    // window with it.
    SceneObject& loose = *view;
    loose.SetParent(nullptr);
    loose.KeepAcrossScenes();
    manager->Owner().DestroyImmediate();
    CUIManager::BringToTop(&loose);
    // Depth 7 is now the lowest, so a renumbering would have given A 401, B 402 and C 403. The
    // unchanged values show that nothing was done.
    EXPECT_THAT(depths(), ElementsAre(7, 401, 402));
}

TEST_F(WindowBase, AWindowIsShownWhenAnyWindowOfItsNameIs) {
    Ship("ui/prefab/box.prefab", Window("Normal"));
    Ship("ui/prefab/box2.prefab", Window("Normal"));
    // Two modules with one name but different templates, so the lookup by name has two windows to
    // choose from.
    modules.push_back(
        New<CUIModule>("MessageBox", "ui/prefab/box.prefab", UIParentType::POP_UI_ROOT, false, true, false));
    modules.push_back(
        New<CUIModule>("MessageBox", "ui/prefab/box2.prefab", UIParentType::POP_UI_ROOT, false, true, false));
    SceneObject* first = Shown(*modules[0]);
    ASSERT_TRUE(first && Shown(*modules[1]));
    // With the first window hidden, a lookup that stopped at the first match would say that the
    // name is not shown.
    first->SetActive(false);
    EXPECT_TRUE(IBackKeyWindows::Current()->IsWindowShown("MessageBox"));
}

// The template is turned by 30 degrees about z; showing the window must reset that to 0.
TEST_F(WindowBase, AWindowIsShownWithoutItsTemplatesRotation) {
    Ship("ui/prefab/turned.prefab", R"({ "name": "Turned", "rotation": [0, 0, 30],
        "components": [{ "class": "ToolkitPanel" }] })");
    SceneObject* view = Shown(Module("turned"));
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->LocalEulerAngles().z, 0);
}

// `touchCloses` is used only for types with a mask, as the loop moves on to the next type when a
// negative alpha says there is none.
TEST_F(WindowBase, EachTypeGivesItsMaskAndClosesOnATouchOfItOrNot) {
    struct Case {
        const char* type;
        float alpha; // negative: no mask
        bool touchCloses;
    };
    const Case cases[] = {
        {"Normal", -1, false},           {"ModalWithBlackBg", 1, false},
        {"TooltipWithBlackBg", 1, true}, {"TooltipWithoutMask", -1, false},
        {"Secondary", 1, false},         {"GlassBlur", CBaseWnd::LIGHT_MASK_ALPHA, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type);
        // Module name and file path come from the type in lower case, such as "w_normal", which
        // gives each type its own template.
        CBaseWnd* wnd = ShownWindow(ToLower(std::string("w_") + each.type), each.type);
        ASSERT_TRUE(wnd);
        if (each.alpha < 0) {
            EXPECT_FALSE(wnd->BgMask());
            continue;
        }
        ASSERT_TRUE(wnd->BgMask());
        StepFrames(5);
        auto* texture = wnd->BgMask()->GetComponent<Vellum::ToolkitTexture>();
        EXPECT_FLOAT_EQ(texture->Color().a, each.alpha);
        // Compares two truth values, so the blur shader must be on the GlassBlur mask and must not
        // be on another type's mask.
        EXPECT_EQ(texture->ShaderName() == "Custom/WaterBlur", std::string_view(each.type) == "GlassBlur");
        Click(*wnd->BgMask());
        // Checked in both directions: a touch on the mask unloads TooltipWithBlackBg, while the
        // other masked types must survive it.
        EXPECT_EQ(CUIManager::IsLoaded(modules.back().Get()), !each.touchCloses);
    }
}

// Opens the widget's template loads to the test.
class Loader final : public CBaseWidget {
public:
    using CBaseWidget::LoadPrefab;
};

// For one path the newest call replaces the callback of the one before, so of the three calls for
// the cell template the last counts, and its null callback tells nobody. Loads of other paths are
// not affected, and a missing template calls back with null.
TEST_F(WindowBase, AWidgetsNewerLoadOfAPathReplacesTheOlderAndLoadsEndWithTheWidget) {
    Ship("ui/prefab/cell.prefab", R"({ "name": "Cell" })");
    Ship("ui/prefab/other.prefab", R"({ "name": "Other" })");
    const Ref<Loader> loader = SceneObject::Create("Loader", &root).AddComponent<Loader>();
    std::vector<std::string> finished;
    // Makes a callback that notes who was called and with what, "-" standing for null. `who` is
    // copied into it because the parameter is gone by the time the load ends.
    auto note = [&](std::string who) {
        return
            [&finished, who](SceneObject* loaded) { finished.push_back(who + " " + (loaded ? loaded->Name() : "-")); };
    };
    loader->LoadPrefab("ui/prefab/cell.prefab", note("first"));
    loader->LoadPrefab("ui/prefab/cell.prefab", note("second"));
    loader->LoadPrefab("ui/prefab/other.prefab", note("other"));
    loader->LoadPrefab("ui/prefab/missing.prefab", note("missing"));
    loader->LoadPrefab("ui/prefab/cell.prefab", nullptr);
    StepFrames(10);
    // The order is left open, as two different paths may end in either order.
    EXPECT_THAT(finished, testing::UnorderedElementsAre("other Other", "missing -"))
        << "the null callback replaced both";

    finished.clear();
    Ship("ui/prefab/fresh.prefab", R"({ "name": "Fresh" })");
    loader->LoadPrefab("ui/prefab/fresh.prefab", note("fresh"));
    // Destroyed before a frame has passed, and the template is new, so its load is still running
    // at this point.
    loader->Owner().Destroy();
    StepFrames(10);
    EXPECT_THAT(finished, IsEmpty());
}

// However the widget ends, its loads do not call back: destroyed while shown, after it was turned off, or before it
// was ever shown, when it is discarded rather than destroyed.
TEST_F(WindowBase, LoadsOfAWidgetThatIsDestroyedNeverCallBack) {
    enum Life { SHOWN, TURNED_OFF, NEVER_SHOWN };
    for (const Life life : {SHOWN, TURNED_OFF, NEVER_SHOWN}) {
        SCOPED_TRACE(life);
        // A path of its own, so that no case finds the template cached.
        const std::string path = fmt::format("ui/prefab/cell{}.prefab", static_cast<int>(life));
        Ship(path, R"({ "name": "Cell" })");
        SceneObject& object = SceneObject::Create("Loader", &root);
        // For NEVER_SHOWN the object is off before the component is added, so the component never
        // sees an active object. TURNED_OFF adds it while active and switches off afterwards.
        object.SetActive(life != NEVER_SHOWN);
        const Ref<Loader> loader = object.AddComponent<Loader>();
        if (life == TURNED_OFF)
            object.SetActive(false);
        int calls = 0;
        // Started in all three states, also on an object that is off, and the destruction follows
        // with no frame in between.
        loader->LoadPrefab(path, [&calls](SceneObject*) { ++calls; });
        object.Destroy();
        StepFrames(10);
        EXPECT_EQ(calls, 0);
    }
}

} // namespace
} // namespace Quill::UI
