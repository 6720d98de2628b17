/*
 * Opens a launch bundle from a URL into a shared holder, takes one asset out of it, and reports a
 * launch that cannot go on.
 */
#include "launch/launch_bundles.h"

#include "core/log_mgr.h"
#include "engine/log.h"
#include "engine/web_request.h"
#include "launch/game_launcher.h"
#include "launch/launcher.h"
#include "patch/patch_mgr.h"
#include "patch/plugin_common_info.h"

namespace Quill::Launch {

using Patch::PatchMgr;
using Patch::PluginCommonInfo;

Routine OpenBundleAt(std::string url, OpenedBundle opened) {
    const Ref<Plinth::WebRequest> request = Plinth::WebRequest::Get(std::move(url));
    co_yield request;
    Core::CLogMgr::Log(request->Url());
    if (Launcher::AsyncLoad)
        co_yield PatchMgr::AssetBundleFromWWWAsync(request, opened);
    else
        opened->bundle = PatchMgr::AssetBundleFromWWW(*request);
    // Only now, because both ways above still read the bundle out of the request.
    request->Dispose();
}

// Not a coroutine itself: the patch status is looked up at the call, and the chosen routine is
// handed back to be run.
Routine OpenLaunchBundle(std::string name, OpenedBundle opened) {
    const PatchMgr& patcher = PatchMgr::Inst();
    if (patcher.GetFilePatchStatus(name) == Patch::EnumFilePatchStatus::Patched)
        return OpenBundleAt(PluginCommonInfo::WWW_LOCAL_PREFIX + patcher.PatchPath() + name, std::move(opened));
    return OpenBundleAt(PluginCommonInfo::PackagedUrl(name), std::move(opened));
}

Ref<Plinth::Entity> TakeAsset(const OpenedBundle& opened, std::string_view name) {
    // Emptying the holder makes this the only owner here, so a second call on the same holder
    // gives null.
    const Ref<Plinth::Bundle> bundle = std::exchange(opened->bundle, nullptr);
    if (!bundle)
        return nullptr;
    Ref<Plinth::Entity> asset;
    try {
        asset = bundle->LoadAsset(name);
    } catch (const std::exception& error) {
        // Logged and not passed on, so that the bundle is still unloaded below and the caller gets
        // null.
        Plinth::Log::Exception(error);
    }
    bundle->Unload(false);
    return asset;
}

void FailLaunch(std::string_view cause) {
    Plinth::Log::Error("The game cannot be launched: " + std::string(cause));
    GameLauncher::SetFailed();
}

void FailLaunchFor(std::string_view missingFile) {
    FailLaunch('"' + std::string(missingFile) + "\" is missing or damaged");
}

} // namespace Quill::Launch
