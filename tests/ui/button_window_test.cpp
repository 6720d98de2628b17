/*
 * Shows a window of the game's widgets through the window manager and checks how they answer taps
 * with state, sound and animation. The fixture packs sample files and the window into the content
 * folder, binds engine and audio, waits for the sound manager and then replaces PlayOneShot with a
 * script function that lists event names. Tap feeds an object's input relay, and Played returns
 * the list and empties it, so each sound check covers only the taps since the one before.
 */
#include "audio/bindings/bindings.h"
#include "audio/sound/sound_manager.h"
#include "base/files.h"
#include "core/log_mgr.h"
#include "engine/animation.h"
#include "engine/bindings/bindings.h"
#include "engine/box_collider.h"
#include "engine/paths.h"
#include "game/player_settings.h"
#include "pack/packer.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "toolkit/input_relay.h"
#include "ui/bexa_button.h"
#include "ui/bexa_check_box_group.h"
#include "ui/manager_stage.h"
#include "ui/tab_bar.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Quill::UI {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using testing::ElementsAre;
namespace fs = std::filesystem;

// A window of the game's own widgets: a button that plays the press clip, a group of two check boxes, and a tab bar
// of two tabs.
constexpr std::string_view WINDOW = R"({ "name": "ButtonWnd", "components": [{ "class": "ToolkitPanel" }], "children": [
    { "name": "Press", "components": [{ "class": "Plinth.BoxCollider", "size": [40, 40, 0] },
        { "class": "Quill.UI.BexaButton", "enableAnimation": true }] },
    { "name": "Group", "components": [{ "class": "Quill.UI.BexaCheckBoxGroup" }], "children": [
        { "name": "One", "components": [{ "class": "Quill.UI.BexaCheckBox",
            "m_CheckMark": { "$object": "Group/One/Mark" } }], "children": [{ "name": "Mark" }] },
        { "name": "Two", "components": [{ "class": "Quill.UI.BexaCheckBox",
            "m_CheckMark": { "$object": "Group/Two/Mark" } }], "children": [{ "name": "Mark" }] }] },
    { "name": "Bar", "components": [{ "class": "Quill.UI.UITabBar" }], "children": [
        { "name": "First", "components": [{ "class": "Quill.UI.CButton", "CustomSound": true,
            "SoundEvent": "event:/UI/UI_Click_Negative" }] },
        { "name": "Second", "components": [{ "class": "Quill.UI.CButton" }] }] }] })";

// The window manager over the sample's sounds and press clip and the window above, with the sound manager started.
class ButtonWindow : public WindowManagerTest {
protected:
    ButtonWindow() {
        Pack::FileTree sources;
        const fs::path sample = QUILL_SAMPLE_DIR;
        for (const char* name :
             {"sound/banks.json", "assets/res/SoundManager.prefab", "assets/res/UIAnimation/anniu.anim"})
            sources[name] = ReadFile(sample / name);
        // The window is put among the sample's files under a prefab path, so it is packed and
        // loaded like them.
        sources["assets/res/ui/prefab/ButtonWnd.prefab"] = std::string(WINDOW);
        // The packed files must be in place before the steps below start anything that loads them.
        Pack::WriteTree(Pack::PackGame(sources), content.Path());
        Plinth::Paths::SetHome(home.Path());
        Plinth::BindEngine();
        Audio::BindAudio();
        Core::CLogMgr::EnableLog = true;
        Audio::SoundManager::FollowSettings();
        SceneObject::Create("SoundManager", &root).AddComponent<Audio::SoundManager>();
        // The manager is not ready at once, so frames are stepped until it answers. ASSERT_TRUE
        // cannot stand here because it returns from the function, which gtest does not allow in a
        // constructor.
        EXPECT_TRUE(StepUntil([] { return Audio::SoundManager::Inst() != nullptr; }));
        // What plays is noted, in order.
        RunScript(R"lua(
            played = {}
            hotfix(SoundManager, "PlayOneShot", function(self, name) played[#played + 1] = name end)
        )lua");
    }

    // Gives the event names joined by commas, or an empty string when nothing has played.
    static std::string Played() {
        return RunScript<std::string>("local text = table.concat(played, ',') played = {} return text");
    }
    // A press and release as the input relay gets them, once the click debounce has passed.
    static void Tap(SceneObject& object) {
        StepFrames(3);
        // The relay is called directly, with no touch or hit test, so the check boxes and tabs can
        // be tapped although the window gives them no collider.
        Vellum::ToolkitInputRelay* relay = Vellum::ToolkitInputRelay::Get(object);
        relay->OnPress(true);
        relay->OnPress(false);
        relay->OnClick();
    }

    TempDir home;
};

TEST_F(ButtonWindow, ButtonsCheckBoxesAndTabsOfAShownWindowAnswerTheirTaps) {
    SceneObject* window = Shown(Module("ButtonWnd"));
    ASSERT_NE(window, nullptr);

    // The press clip is added under "default" once it has loaded, and plays on the engine's clock.
    SceneObject& press = *window->Find("Press");
    auto* button = press.GetComponent<BexaButton>();
    // The animation component can exist before its clip has loaded, so both are waited for; a tap
    // before that would have no clip to play.
    ASSERT_TRUE(StepUntil([&] { return button->ani && button->ani->GetClip("default"); }));
    Tap(press);
    EXPECT_TRUE(button->ani->IsPlaying("default"));
    // The clip already counts as playing at the tap, but the scale only moves with a frame. After
    // one frame the button is smaller, and two frames later the clip has ended at exactly full
    // size.
    StepFrames();
    EXPECT_LT(press.LocalScale().x, 1);
    StepFrames(2);
    EXPECT_FALSE(button->ani->IsPlaying("default"));
    EXPECT_EQ(press.LocalScale().x, 1);
    EXPECT_EQ(Played(), "event:/UI/UI_Click_Common");
    // Without this name a press plays the common click; once set, it replaces that sound and is
    // not played on top of it.
    button->CustomPressEvent = "event:/UI/UI_Click_Negative";
    Tap(press);
    EXPECT_EQ(Played(), "event:/UI/UI_Click_Negative");

    auto* group = window->Find("Group")->GetComponent<BexaCheckBoxGroup>();
    std::vector<int> reported;
    group->OnSelect = [&](BexaCheckBox*, int index) { reported.push_back(index); };
    Tap(*window->Find("Group/Two"));
    // Tapping the checked box again keeps it checked, but it is reported and sounds again, hence 1
    // twice and two clicks.
    Tap(*window->Find("Group/Two"));
    EXPECT_FALSE(group->At(0)->Selected());
    EXPECT_TRUE(group->At(1)->Selected());
    EXPECT_TRUE(window->Find("Group/Two/Mark")->ActiveSelf());
    EXPECT_FALSE(window->Find("Group/One/Mark")->ActiveSelf());
    EXPECT_THAT(reported, ElementsAre(1, 1));
    EXPECT_EQ(Played(), "event:/UI/UI_Click_Common,event:/UI/UI_Click_Common");

    auto* bar = window->Find("Bar")->GetComponent<UITabBar>();
    std::vector<int> changes;
    bar->OnTabChange = [&](SceneObject*, int index) { changes.push_back(index); };
    Tap(*window->Find("Bar/First"));
    Tap(*window->Find("Bar/Second"));
    Tap(*window->Find("Bar/Second"));
    // The second tap on the same tab is no change, so three taps give two reports.
    EXPECT_THAT(changes, ElementsAre(0, 1));
    EXPECT_EQ(bar->SelectedIndex(), 1);
    EXPECT_TRUE(window->Find("Bar/Second")->GetComponent<CButton>()->Selected());
    EXPECT_FALSE(window->Find("Bar/First")->GetComponent<CButton>()->Selected());
    // Sounds follow taps, not changes: the third tap sounds as well. First differs because the
    // window gives it a sound event of its own.
    EXPECT_EQ(Played(), "event:/UI/UI_Click_Negative,event:/UI/UI_Click_Common,event:/UI/UI_Click_Common");
}

TEST_F(ButtonWindow, AButtonWokenWhileInactiveGetsItsPressClipWhenItIsFirstEnabled) {
    SceneObject* window = Shown(Module("ButtonWnd"));
    ASSERT_NE(window, nullptr);
    auto* shown = window->Find("Press")->GetComponent<BexaButton>();
    // Shows that the clip can be loaded, so its absence from the late button below is not down to
    // the asset.
    ASSERT_TRUE(StepUntil([&] { return shown->ani && shown->ani->GetClip("default"); }));

    // A look change wakes a button before the engine does, as a group of check boxes does with its boxes.
    SceneObject& late = SceneObject::Create("Late", window);
    // Made inactive before it gets its components, so that adding the button does not enable it.
    late.SetActive(false);
    late.AddComponent<Plinth::BoxCollider>();
    BexaButton* button = late.AddComponent<BexaButton>().Get();
    // Set before SetState, which wakes the button, so that the button already wants an animation
    // when it wakes.
    button->enableAnimation = true;
    button->SetState(BexaButtonState::Normal);
    StepFrames(3);
    ASSERT_TRUE(button->ani);
    // Waking made the animation component, but even after three frames the clip is missing, since
    // the button has never been enabled.
    EXPECT_EQ(button->ani->GetClip("default"), nullptr);
    late.SetActive(true);
    EXPECT_TRUE(StepUntil([&] { return button->ani->GetClip("default") != nullptr; }));
}

} // namespace
} // namespace Quill::UI
