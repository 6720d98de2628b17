#include "launch/game_launcher.h"

#include "core/code_patch_mgr.h"
#include "core/coroutine_mgr.h"
#include "core/lua.h"
#include "core/utility.h"
#include "data/design/bdd_lua_api.h"
#include "engine/log.h"
#include "launch/game_main.h"
#include "launch/launch_bundles.h"
#include "launch/launcher.h"
#include "records/properties_register.h"
#include "resources/resource_mgr.h"
#include "richtext/emotion_mgr.h"
#include "script/hotfix.h"

#include <cstdio>

namespace Quill {
namespace {

using namespace Engine;
using Plinth::SceneObject;

constexpr const char* DESIGN_DATA = "DesignBinary/data99.bytes";

// The last error of the launch, which a failed launch leaves on standard error even when the log is off.
class LaunchErrors final : public Object {
public:
    static LaunchErrors& Inst() {
        static LaunchErrors& inst = *new LaunchErrors;
        return inst;
    }

    std::string last;

private:
    LaunchErrors() { Plinth::Log::Written().Add({this, &LaunchErrors::Hear}); }

    void Hear(const std::string& message, const std::string&, Plinth::LogType type) {
        if (type != Plinth::LogType::Log && type != Plinth::LogType::Warning)
            last = message;
    }
};

// Errors come before the failure that they cause, so the listener is there from the start.
[[maybe_unused]] const LaunchErrors& g_LaunchErrors = LaunchErrors::Inst();

void RunScripts() try {
    GameLauncher::UpdateProgress(0.2F);
    Game::Properties::PropertiesRegister::RegisterProperties();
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
    const OpenedBundle opened = New<WaitForBundleLoadPatch>();
    if (Launcher::UseBundle)
        co_yield OpenLaunchBundle(std::string(MAIN_BUNDLE_NAME), opened);
    const Ref<SceneObject> original = TakeAsset(opened, MAIN_ASSET_NAME).As<SceneObject>();
    if (!original)
        co_return FailLaunchFor(MAIN_ASSET_NAME);
    original->Instantiate();
    CCoroutineMgr::Inst().StartCoroutine(PreloadResource());
}

Routine GameLauncher::PreloadResource() {
    HOTFIX_ROUTINE(GameLauncher, PreloadResource);
    Launcher::Inst().Status = EnumLauncherStatus::PreloadResource;
    // The window templates, the dialog backgrounds and the waiting and background windows come with the window
    // manager. Their share of the scale is published all the same, so that scripts see the same progress.
    for (const float progress : {0.0F, 0.04F, 0.06F, 0.07F, 0.08F})
        UpdateProgress(progress);
    co_yield CCoroutineMgr::Inst().StartCoroutine(CEmotionMgr::Inst().StartUp());
    for (const float progress : {0.08F, 0.09F, 0.1F})
        UpdateProgress(progress);

    if (CResourceMgr::Inst().UseBundle()) {
        if (Utility::AsyncLoad)
            co_yield Lua::Inst().LoadBundleDataAsync();
        else
            Lua::Inst().LoadBundleData();
        if (!Lua::Loader("main.lua"))
            co_return FailLaunchFor(Lua::BUNDLE_PATH);
    }
    RunScripts();
    CCoroutineMgr::Inst().StartCoroutine(LoadSound());
}

Routine GameLauncher::LoadSound() {
    HOTFIX_ROUTINE(GameLauncher, LoadSound);
    const Ref<WaitForResourceLoad> load = CResourceMgr::Inst().Load<SceneObject>(SOUND_ASSET_NAME, false, false);
    co_yield load;
    const Ref<SceneObject> original = load->Resource.As<SceneObject>();
    if (!original)
        co_return FailLaunchFor(SOUND_ASSET_NAME);
    const Ref<SceneObject> manager = original->Instantiate();
    manager->SetName("SoundManager");
    manager->KeepAcrossScenes();
}

Routine GameLauncher::LoadDesignData() {
    HOTFIX_STATIC_ROUTINE(GameLauncher, LoadDesignData);
    co_yield CCoroutineMgr::Inst().StartCoroutine(BddLuaAPI::InitAndLoadBinaryDesignData(DESIGN_DATA));
    CodePatchMgr::RetryPatch();
}

Routine GameLauncher::StartGame() {
    HOTFIX_STATIC_ROUTINE(GameLauncher, StartGame);
    co_yield CGameMain::Start();
}

// A launch that has failed stays failed, whatever the scripts that had already started go on to do.
void GameLauncher::SetSucceeded() {
    HOTFIX_STATIC(GameLauncher, SetSucceeded);
    if (std::exchange(Launcher::Inst().Status, EnumLauncherStatus::Done) != EnumLauncherStatus::Done)
        Launcher::Inst().Result = EnumLauncherResult::Succeeded;
}

void GameLauncher::SetFailed() {
    HOTFIX_STATIC(GameLauncher, SetFailed);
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
    Launcher::Inst().PreloadResourceProgress = progress;
}

} // namespace Quill
