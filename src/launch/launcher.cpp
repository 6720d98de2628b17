#include "launch/launcher.h"

#include "launch/launch_bundles.h"
#include "launch/obb_resource_mgr.h"
#include "patch/patch_mgr.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"

#include <fmt/core.h>

namespace Quill::Launch {

bool& Launcher::AsyncLoad = Patch::PatchMgr::s_AsyncLoad;
bool& Launcher::UseBundle = Resources::CResourceMgr::s_UseBundle;

Launcher& Launcher::Inst() {
    static Launcher& inst = *new Launcher;
    return inst;
}

Launcher::Launcher() {
    HOTFIX_CTOR(Launcher);
}

Routine Launcher::LaunchGameCoroutine() {
    HOTFIX_ROUTINE(Launcher, LaunchGameCoroutine);
    Status = EnumLauncherStatus::LoadCommon;
    PreloadResourceProgress = 0;
    if (!UseBundle)
        co_return FailLaunchFor(GAMELAUNCHER_ASSET_NAME);

    const OpenedBundle shaders = New<Patch::WaitForBundleLoadPatch>();
    co_yield OpenLaunchBundle(std::string(SHADER_BUNDLE_NAME), shaders);
    const bool hasShaders = static_cast<bool>(shaders->bundle);
    if (!hasShaders) {
        // The expansion file's shaders serve to draw the error, but the game does not start on them.
        const std::string url = fmt::format("{}/{}", CObbResourceMgr::Inst().AssetDirectoryPath(), SHADER_BUNDLE_NAME);
        co_yield OpenBundleAt(url, shaders);
    }
    m_Shaders = shaders->bundle;
    if (!hasShaders)
        co_return FailLaunchFor(SHADER_BUNDLE_NAME);

    const OpenedBundle opened = New<Patch::WaitForBundleLoadPatch>();
    co_yield OpenLaunchBundle(std::string(GAMELAUNCHER_BUNDLE_NAME), opened);
    const Ref<Plinth::SceneObject> original = TakeAsset(opened, GAMELAUNCHER_ASSET_NAME).As<Plinth::SceneObject>();
    if (!original)
        co_return FailLaunchFor(GAMELAUNCHER_ASSET_NAME);
    m_LauncherGO = original->Instantiate();
    Plinth::UnloadUnusedAssets();
}

void Launcher::OnLaunchSucceeded() {
    HOTFIX(Launcher, OnLaunchSucceeded);
    if (m_LauncherGO)
        m_LauncherGO->Destroy();
}

bool Launcher::LoadGame(std::uint64_t code, std::int32_t size, std::int32_t buildType, std::string_view version) {
    HOTFIX_STATIC(Launcher, LoadGame, code, size, buildType, version);
    return false;
}

} // namespace Quill::Launch
