/*
 * Registers with the script layer the types that carry the launch from stage to stage: the status
 * and result enums, the launcher that holds them, the behaviour that preloads resources, the
 * game's entry points, and the OBB and language helpers. `BindLaunch` runs this before the scene's
 * behaviours are bound. Enumerators and members are listed by hand, so a new one stays unknown to
 * scripts until it is added here.
 */
#include "launch/bindings/bindings.h"
#include "launch/game_launcher.h"
#include "launch/game_main.h"
#include "launch/launch_patch_wnd.h"
#include "launch/launcher.h"
#include "launch/local_string_internal.h"
#include "launch/obb_resource_mgr.h"
#include "script/bind.h"

namespace Quill::Launch {

using namespace Script;

void BindLaunchStages() {
    // The value `Done` says just that the launch has ended; whether it went well is told by
    // `EnumLauncherResult`, so a script has to look at both.
    Enum<EnumLauncherStatus>("EnumLauncherStatus", {{"LoadGameLauncher", EnumLauncherStatus::LoadGameLauncher},
                                                    {"LoadCommon", EnumLauncherStatus::LoadCommon},
                                                    {"LoadMain", EnumLauncherStatus::LoadMain},
                                                    {"PreloadResource", EnumLauncherStatus::PreloadResource},
                                                    {"Done", EnumLauncherStatus::Done}});
    Enum<EnumLauncherResult>("EnumLauncherResult",
                             {{"Succeeded", EnumLauncherResult::Succeeded}, {"Failed", EnumLauncherResult::Failed}});
    Enum<EnumObbState>("EnumObbState", {{"Empty", EnumObbState::Empty}, {"LoadEnd", EnumObbState::LoadEnd}});

    // `UseBundle` is a static member, yet it is bound as an instance property through two lambdas
    // that ignore the object they are given. Scripts reach it through an instance such as `Inst`,
    // and a write changes the one shared value that `GameLauncher` reads before it opens the main
    // bundle.
    Class<Launcher>("Launcher")
        .StaticProperty("Inst", &Launcher::Inst)
        .Constant("CODE_ASSET_NAME", Launcher::CODE_ASSET_NAME)
        .Constant("CODE_BUNDLE_NAME", Launcher::CODE_BUNDLE_NAME)
        .Constant("GAMELAUNCHER_ASSET_NAME", Launcher::GAMELAUNCHER_ASSET_NAME)
        .Constant("GAMELAUNCHER_BUNDLE_NAME", Launcher::GAMELAUNCHER_BUNDLE_NAME)
        .Constant("SHADER_BUNDLE_NAME", Launcher::SHADER_BUNDLE_NAME)
        .StaticField("AsyncLoad", &Launcher::AsyncLoad)
        .Static("LoadGame", &Launcher::LoadGame)
        .Method("LaunchGameCoroutine", &Launcher::LaunchGameCoroutine)
        .Method("OnLaunchSucceeded", &Launcher::OnLaunchSucceeded)
        .Property(
            "UseBundle", [](Launcher&) { return Launcher::UseBundle; },
            [](Launcher&, bool use) { Launcher::UseBundle = use; })
        .Field("Status", &Launcher::Status)
        .Field("Result", &Launcher::Result)
        .Field("PreloadResourceProgress", &Launcher::PreloadResourceProgress)
        .Field("CanLoadLogin", &Launcher::CanLoadLogin);

    // `SetSucceeded`, `SetFailed` and `UpdateProgress` are static, so scripts can report progress
    // and end the launch without holding a `GameLauncher`. `LoadMain`, which runs when the
    // behaviour starts, is not exposed.
    Class<GameLauncher, Plinth::Behaviour>("GameLauncher")
        .Constant("MAIN_BUNDLE_NAME", GameLauncher::MAIN_BUNDLE_NAME)
        .Constant("MAIN_ASSET_NAME", GameLauncher::MAIN_ASSET_NAME)
        .Constant("SOUND_ASSET_NAME", GameLauncher::SOUND_ASSET_NAME)
        .Static("LoadDesignData", &GameLauncher::LoadDesignData)
        .Static("StartGame", &GameLauncher::StartGame)
        .Static("SetSucceeded", &GameLauncher::SetSucceeded)
        .Static("SetFailed", &GameLauncher::SetFailed)
        .Static("UpdateProgress", &GameLauncher::UpdateProgress)
        .Method("PreloadResource", &GameLauncher::PreloadResource)
        .Method("LoadSound", &GameLauncher::LoadSound);

    Class<CGameMain>("CGameMain")
        .StaticField("LoadProgress", &CGameMain::LoadProgress)
        .Static("Start", &CGameMain::Start)
        .Static("StartClient", &CGameMain::StartClient)
        .Static("OnRPCTooFrequent", &CGameMain::OnRPCTooFrequent)
        .Static("Prewarm", &CGameMain::Prewarm);

    // The properties here name a getter and no setter, unlike `UseBundle` above, which supplies
    // both.
    Class<CObbResourceMgr>("CObbResourceMgr")
        .StaticProperty("Inst", &CObbResourceMgr::Inst)
        .Property("AssetDirectoryPath", &CObbResourceMgr::AssetDirectoryPath)
        .Property("ObbFilePath", &CObbResourceMgr::ObbFilePath)
        .Property("IsOK", &CObbResourceMgr::IsOK)
        .Property("LoadEnd", &CObbResourceMgr::LoadEnd)
        .Method("GetObbVersion", &CObbResourceMgr::GetObbVersion)
        .Method("SaveObbVersion", &CObbResourceMgr::SaveObbVersion)
        .Method("StartLoadObbFile", &CObbResourceMgr::StartLoadObbFile);

    // `CurrentLanguage` is a property and `currentLanguage` a field; only the first letter
    // differs.
    Class<LocalStringInternal>("LocalStringInternal")
        .StaticProperty("CurrentLanguage", &LocalStringInternal::CurrentLanguage)
        .StaticField("currentLanguage", &LocalStringInternal::currentLanguage)
        .Static("Init", &LocalStringInternal::Init)
        .Static("SetLanguage", &LocalStringInternal::SetLanguage)
        .Static("GetString", &LocalStringInternal::GetString);
}

} // namespace Quill::Launch
