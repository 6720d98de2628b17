/*
 * Carries the launch from the main template to running scripts. When the behaviour starts it
 * instantiates the main template, which brings the UI camera, then preloads templates one after
 * another, places some under that camera and stores others in static slots for the window code,
 * and at last runs the scripts and loads the sound manager. State and progress go through the
 * shared `Launcher` object. A missing required asset fails the launch and ends the routine, and a
 * listener on the log remembers the last error so that a failed launch can report its cause.
 */
#include "launch/game_launcher.h"

#include "core/code_patch_mgr.h"
#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
#include "core/lua.h"
#include "core/utility.h"
#include "data/design/bdd_lua_api.h"
#include "engine/log.h"
#include "launch/game_main.h"
#include "launch/launch_bundles.h"
#include "launch/launcher.h"
#include "records/properties_register.h"
#include "resources/resource_mgr.h"
#include "richtext/bexa_rich_label_resource.h"
#include "richtext/emotion_mgr.h"
#include "script/hotfix.h"
#include "ui/base_wnd.h"
#include "ui/ui_manager.h"

#include <fmt/core.h>

#include <cstdio>
#include <tuple>

namespace Quill::Launch {
namespace {

using namespace Core;
using namespace Patch;
using namespace Resources;
using Plinth::SceneObject;
using UI::CBaseWnd;
using UI::CUIManager;

constexpr const char* DESIGN_DATA = "DesignBinary/data99.bytes";

// The last error of the launch, which a failed launch leaves on standard error even when the log is off.
class LaunchErrors final : public Object {
public:
    static LaunchErrors& Inst() {
        // The object is never deleted, so the pointer that its constructor gives to the log stays
        // valid even while the program shuts down.
        static LaunchErrors& inst = *new LaunchErrors;
        return inst;
    }

    std::string last;

private:
    LaunchErrors() { Plinth::Log::Written().Add({this, &LaunchErrors::Hear}); }

    void Hear(const std::string& message, const std::string&, Plinth::LogType type) {
        // Every type other than plain messages and warnings counts as an error, and a later one
        // replaces an earlier one.
        if (type != Plinth::LogType::Log && type != Plinth::LogType::Warning)
            last = message;
    }
};

// Errors come before the failure that they cause, so the listener is there from the start.
[[maybe_unused]] const LaunchErrors& g_LaunchErrors = LaunchErrors::Inst();

Ref<WaitForResourceLoad> LoadTemplate(std::string_view path, bool needCache, bool important) {
    return CResourceMgr::Inst().Load<SceneObject>(path, needCache, important);
}

// The template of a finished load that the launch cannot go on without, or null once the launch has failed.
Ref<SceneObject> Required(const WaitForResourceLoad& load, std::string_view name) {
    Ref<SceneObject> original = load.Resource.As<SceneObject>();
    // An asset that is absent and one that is not a scene object both end here. The failure has
    // been reported by the time null is returned, so callers just leave their routine.
    if (!original)
        FailLaunchFor(name);
    return original;
}

// Below the UI camera, in its place, as the window manager places its windows.
Ref<SceneObject> PlaceUnderUICamera(const SceneObject& original, SceneObject* camera) {
    Ref<SceneObject> copy = original.Instantiate(camera);
    copy->SetLocalPosition({});
    copy->SetLocalRotation({});
    copy->SetLocalScale({1, 1, 1});
    return copy;
}

// The function-level `try` turns a standard exception from registration or from any script's
// loading into a failed launch instead of letting it escape into the coroutine. Properties are
// registered first, before any script is loaded.
void RunScripts() try {
    GameLauncher::UpdateProgress(0.2F);
    Records::PropertiesRegister::RegisterProperties();
    GameLauncher::UpdateProgress(0.3F);
    Lua::Inst().LoadAllScripts();
} catch (const std::exception& error) {
    FailLaunch(error.what());
}

} // namespace

GameLauncher::GameLauncher() {
    HOTFIX_CTOR(GameLauncher);
}

void GameLauncher::OnStart() {
    HOTFIX(GameLauncher, OnStart);
    StartRoutine(LoadMain());
}

Routine GameLauncher::LoadMain() {
    Launcher::Inst().Status = EnumLauncherStatus::LoadMain;
    // With `UseBundle` off the wait object is handed on without having been opened, and finding
    // the asset is left to `TakeAsset`.
    const OpenedBundle opened = New<WaitForBundleLoadPatch>();
    if (Launcher::UseBundle)
        co_yield OpenLaunchBundle(std::string(MAIN_BUNDLE_NAME), opened);
    const Ref<SceneObject> original = TakeAsset(opened, MAIN_ASSET_NAME).As<SceneObject>();
    if (!original)
        co_return FailLaunchFor(MAIN_ASSET_NAME);
    original->Instantiate();
    // The main template has to be instantiated before this, because `PreloadResource` looks up its
    // UI camera. The routine is run by the coroutine manager, not by this behaviour as `LoadMain`
    // is.
    CCoroutineMgr::Inst().StartCoroutine(PreloadResource());
}

Routine GameLauncher::PreloadResource() {
    HOTFIX_ROUTINE(GameLauncher, PreloadResource);
    Launcher::Inst().Status = EnumLauncherStatus::PreloadResource;
    UpdateProgress(0);
    // These prefabs are loaded one at a time, and a missing one is only logged; the launch goes
    // on. The loads further down use `Required` and do not.
    for (const std::string_view path : PRELOAD_PREFABS) {
        const Ref<WaitForResourceLoad> load = LoadTemplate(path, true, true);
        co_yield load;
        if (!load->Resource)
            CLogMgr::Log("该预制体是空");
    }

    // The emoticons, the waiting window and the background window live under the UI camera, which the main
    // template brings.
    Plinth::Camera* uiCamera = CUIManager::UIMainCamera();
    if (!uiCamera)
        co_return FailLaunch(fmt::format("\"{}\" has no UI camera", MAIN_ASSET_NAME));
    const Handle<SceneObject> cameraObject = &uiCamera->Owner();

    UpdateProgress(0.04F);
    Ref<WaitForResourceLoad> load = LoadTemplate(EMOTION_ASSET_NAME, true, false);
    co_yield load;
    Ref<SceneObject> original = Required(*load, EMOTION_ASSET_NAME);
    if (!original)
        co_return;
    const Ref<SceneObject> emotion = original->Instantiate(cameraObject.Get());
    // The emoticon object is a hidden copy that the rich text code is pointed to, not one to be
    // seen itself.
    emotion->SetActive(false);
    RichText::BexaRichLabelResource::Inst().Resource = emotion;
    UpdateProgress(0.06F);

    // Each entry pairs an asset with the static slot that receives it and the progress to report
    // afterwards. The templates are stored and not instantiated here. The assignment comes before
    // the test, so a failed load leaves its slot null.
    for (const auto& [path, slot, progress] : {std::tuple(BGDIALOG_ASSET_NAME, &CBaseWnd::BgDialog, 0.07F),
                                               std::tuple(BGDIALOG_ASSET_NAME2, &CBaseWnd::BgDialog2, 0.08F)}) {
        load = LoadTemplate(path, true, false);
        co_yield load;
        if (!(*slot = Required(*load, path)))
            co_return;
        UpdateProgress(progress);
    }

    // Yielding on the started coroutine holds the preload here until the emotion manager has
    // finished starting up.
    co_yield CCoroutineMgr::Inst().StartCoroutine(RichText::CEmotionMgr::Inst().StartUp());
    UpdateProgress(0.08F);

    // The waiting window is shown; the background window keeps its template's state.
    for (const auto& [path, show] : {std::pair(WAITING_NAME, true), std::pair(BACKGROUND_NAME, false)}) {
        load = LoadTemplate(path, false, false);
        co_yield load;
        if (!(original = Required(*load, path)))
            co_return;
        const Ref<SceneObject> copy = PlaceUnderUICamera(*original, cameraObject.Get());
        if (show)
            copy->SetActive(true);
    }
    UpdateProgress(0.09F);

    for (const auto& [path, slot] : {std::pair(ITEM_TEMPLATE, &CUIManager::ItemTemplate),
                                     std::pair(ITEM_TEMPLATE_2, &CUIManager::ItemTemplate2)}) {
        load = LoadTemplate(path, false, false);
        co_yield load;
        if (!(*slot = Required(*load, path)))
            co_return;
    }
    UpdateProgress(0.1F);

    // With bundles in use, the script data must be in memory before any script can be found.
    // Asking for "main.lua" tests that: if it is not there, the launch fails naming the script
    // bundle, before `RunScripts` is reached.
    if (CResourceMgr::Inst().UseBundle()) {
        if (Utility::AsyncLoad)
            co_yield Lua::Inst().LoadBundleDataAsync();
        else
            Lua::Inst().LoadBundleData();
        if (!Lua::Loader("main.lua"))
            co_return FailLaunchFor(Lua::BUNDLE_PATH);
    }
    // This runs to its end without yielding and moves progress from 0.1 to 0.2 and 0.3. It comes
    // after the slots above are filled, so scripts find the window and item templates in place
    // while they load.
    RunScripts();
    CCoroutineMgr::Inst().StartCoroutine(LoadSound());
}

// Under the UI root, the sound manager is kept across scenes with it.
Routine GameLauncher::LoadSound() {
    HOTFIX_ROUTINE(GameLauncher, LoadSound);
    const Ref<WaitForResourceLoad> load = LoadTemplate(SOUND_ASSET_NAME, false, false);
    co_yield load;
    const Ref<SceneObject> original = Required(*load, SOUND_ASSET_NAME);
    if (!original)
        co_return;
    // The window manager gives the sound object its parent, so the launch fails if there is none.
    CUIManager* windows = CUIManager::Instance();
    if (!windows)
        co_return FailLaunch(fmt::format("\"{}\" has no window manager", MAIN_ASSET_NAME));
    const Ref<SceneObject> manager = original->Instantiate(&windows->Owner());
    manager->SetName("SoundManager");
}

Routine GameLauncher::LoadDesignData() {
    HOTFIX_STATIC_ROUTINE(GameLauncher, LoadDesignData);
    co_yield CCoroutineMgr::Inst().StartCoroutine(Data::BddLuaAPI::InitAndLoadBinaryDesignData(DESIGN_DATA));
    // The patches are tried again only after the design data has been loaded.
    CodePatchMgr::RetryPatch();
}

Routine GameLauncher::StartGame() {
    HOTFIX_STATIC_ROUTINE(GameLauncher, StartGame);
    co_yield CGameMain::Start();
}

// A launch that has failed stays failed, whatever the scripts that had already started go on to do.
void GameLauncher::SetSucceeded() {
    HOTFIX_STATIC(GameLauncher, SetSucceeded);
    // The old status decides: from any earlier stage the result becomes `Succeeded`, but if the
    // status was `Done` already the result is left alone, so an earlier `Failed` survives.
    if (std::exchange(Launcher::Inst().Status, EnumLauncherStatus::Done) != EnumLauncherStatus::Done)
        Launcher::Inst().Result = EnumLauncherResult::Succeeded;
}

void GameLauncher::SetFailed() {
    HOTFIX_STATIC(GameLauncher, SetFailed);
    // This is read before the two assignments below overwrite it, so that a second failure prints
    // nothing more. A failure after a success still turns the result to `Failed` and is reported.
    const bool hadFailed =
        Launcher::Inst().Status == EnumLauncherStatus::Done && Launcher::Inst().Result == EnumLauncherResult::Failed;
    Launcher::Inst().Status = EnumLauncherStatus::Done;
    Launcher::Inst().Result = EnumLauncherResult::Failed;
    // With the log on, the cause is on standard error already.
    if (!hadFailed && !Plinth::Log::Enabled()) {
        const std::string& cause = LaunchErrors::Inst().last;
        std::fprintf(stderr, "error: %s\n", cause.empty() ? "The game cannot be launched" : cause.c_str());
    }
}

void GameLauncher::UpdateProgress(float progress) {
    HOTFIX_STATIC(GameLauncher, UpdateProgress, progress);
    // The value is stored as given, with no check that it grows; the steps in `PreloadResource`
    // and `RunScripts` run from 0 to 0.3.
    Launcher::Inst().PreloadResourceProgress = progress;
}

} // namespace Quill::Launch
